// One weighing on a scale attached to a serial port.
#pragma once

#include "base/clock.h"
#include "base/task.h"
#include "protocol/serial_scale/serial_port.h"

#include <optional>

namespace vanu {

struct ScaleSettings {
    QString model = "other";
    int baudRate = 9600;
    Milliseconds timeout = 3s;

    // Only the model "other" uses these.
    QString request = "1";
    int factor = 0;
    std::optional<int> parity = 0;
    int stopBits = 1;
    int dataBits = 8;
};

class SerialScale {
public:
    static constexpr double noWeight = -99.99;

    /// Opens the port and asks the scale for its weight.
    SerialScale(std::unique_ptr<SerialPort> port, ScaleSettings settings);

    /// Whether the port is open. An open port is left alone: reopening could discard the reply.
    bool open();
    /// Collects the reply for the whole time-out, then closes the port. `noWeight` on failure.
    [[nodiscard]] Task<double> getWeight();

private:
    struct Model;

    [[nodiscard]] Model model() const;
    [[nodiscard]] bool config();
    void readPort();
    [[nodiscard]] std::optional<double> weightIn(const QByteArray& reply) const;

    std::unique_ptr<SerialPort> m_port;
    ScaleSettings m_settings;
    bool m_open = false;
    bool m_requested = false;
    QByteArray m_collected;
    std::optional<double> m_lastChunkWeight;
};

} // namespace vanu
