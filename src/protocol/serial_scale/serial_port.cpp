#include "protocol/serial_scale/serial_port.h"

#include <libserialport.h>

#include <algorithm>
#include <array>

namespace vanu {
namespace {

class SystemPort final : public SerialPort {
public:
    explicit SystemPort(QString name) : m_name(std::move(name)) {}
    ~SystemPort() override { close(); }

    bool open() override
    {
        sp_port* port = nullptr;
        if (sp_get_port_by_name(m_name.toLocal8Bit().constData(), &port) != SP_OK)
            return false;
        m_port.reset(port);
        if (sp_open(port, SP_MODE_READ_WRITE) != SP_OK)
            m_port.reset();
        return m_port != nullptr;
    }

    bool configure(const Line& line) override
    {
        sp_port* port = m_port.get();
        return line.parity >= SP_PARITY_NONE && line.parity <= SP_PARITY_SPACE
               && sp_set_baudrate(port, line.baudRate) == SP_OK
               && sp_set_stopbits(port, line.stopBits) == SP_OK
               && sp_set_bits(port, line.dataBits) == SP_OK
               && sp_set_parity(port, static_cast<sp_parity>(line.parity)) == SP_OK;
    }

    void write(const QByteArray& bytes) override
    {
        sp_nonblocking_write(m_port.get(), bytes.constData(), static_cast<size_t>(bytes.size()));
    }

    QByteArray read() override
    {
        std::array<char, 1024> buffer{};
        const int count = sp_nonblocking_read(m_port.get(), buffer.data(), buffer.size());
        return {buffer.data(), std::max(count, 0)};
    }

    void close() override
    {
        if (m_port)
            sp_close(m_port.get());
        m_port.reset();
    }

private:
    QString m_name;
    std::unique_ptr<sp_port, decltype(&sp_free_port)> m_port{nullptr, sp_free_port};
};

} // namespace

std::unique_ptr<SerialPort> SerialPort::named(const QString& name)
{
    return std::make_unique<SystemPort>(name);
}

} // namespace vanu
