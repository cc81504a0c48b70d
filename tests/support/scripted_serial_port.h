// A serial port with a scale on it that answers a request with the given chunks.
#pragma once

#include "protocol/serial_scale/serial_port.h"

#include <QByteArrayList>

namespace vanu::test {

class ScriptedSerialPort final : public SerialPort {
public:
    explicit ScriptedSerialPort(QByteArrayList reply) : m_reply(std::move(reply)) {}

    Line line;
    QByteArray written;
    bool isOpen = false;

    bool open() override
    {
        m_waiting.clear(); // As on a real port.
        return isOpen = true;
    }
    bool configure(const Line& settings) override
    {
        line = settings;
        return true;
    }
    void write(const QByteArray& bytes) override
    {
        written += bytes;
        m_waiting = m_reply;
    }
    QByteArray read() override { return m_waiting.isEmpty() ? "" : m_waiting.takeFirst(); }
    void close() override { isOpen = false; }

private:
    QByteArrayList m_reply;
    QByteArrayList m_waiting;
};

} // namespace vanu::test
