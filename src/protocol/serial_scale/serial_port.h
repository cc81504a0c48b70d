// A serial port whose operations never block.
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace vanu {

class SerialPort {
public:
    struct Line {
        int baudRate = 9600;
        int dataBits = 8;
        int stopBits = 1;
        /// 0 none, 1 odd, 2 even, 3 mark, 4 space.
        int parity = 0;

        bool operator==(const Line&) const = default;
    };

    /// The system's port of that name, not yet opened.
    [[nodiscard]] static std::unique_ptr<SerialPort> named(const QString& name);

    virtual ~SerialPort() = default;

    [[nodiscard]] virtual bool open() = 0;
    [[nodiscard]] virtual bool configure(const Line& line) = 0;
    virtual void write(const QByteArray& bytes) = 0;
    /// What has arrived since the last call.
    [[nodiscard]] virtual QByteArray read() = 0;
    virtual void close() = 0;
};

} // namespace vanu
