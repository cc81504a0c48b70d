#include "protocol/serial_scale/serial_scale.h"

#include "base/completer.h"
#include "base/number_text.h"
#include "protocol/serial_scale/weight_rounding.h"

namespace vanu {
namespace {

constexpr Milliseconds pollInterval = 25ms;

/// One framing character on either side.
QString framedNumber(const QString& reply)
{
    return reply.size() < 2 ? QString() : reply.sliced(1, reply.size() - 2);
}

/// As in "N0  1,234kg".
QString labelledNumber(const QString& reply)
{
    const qsizetype start = reply.indexOf("N0");
    const qsizetype end = reply.indexOf("kg");
    if (start < 0 || end < start)
        return {};
    return reply.sliced(start + 2, end - start - 2).replace(',', '.');
}

} // namespace

struct SerialScale::Model {
    QByteArray request = "\x05\n\r";
    int divisor = 1;
    bool framed = true;
    int stopBits = 1;
    int dataBits = 8;
    std::optional<int> parity = 0;
};

SerialScale::SerialScale(std::unique_ptr<SerialPort> port, ScaleSettings settings)
    : m_port(std::move(port)), m_settings(std::move(settings))
{
    m_requested = open() && config();
    if (m_requested)
        m_port->write(model().request);
}

bool SerialScale::open()
{
    m_open = m_open || m_port->open();
    return m_open;
}

Task<double> SerialScale::getWeight()
{
    if (m_requested) {
        Timer poll;
        poll.startRepeating(pollInterval, [this] { readPort(); });
        co_await delay(m_settings.timeout);
        readPort();
    }
    m_port->close();
    m_open = m_requested = false;

    // A piece of a framed reply parses too, to a wrong weight, so there the whole comes first.
    const std::optional<double> whole = weightIn(m_collected);
    if (whole && (model().framed || !m_lastChunkWeight))
        co_return double(*whole);
    co_return m_lastChunkWeight.value_or(noWeight);
}

SerialScale::Model SerialScale::model() const
{
    const QString name = m_settings.model.toLower();
    if (name == "toledo prix 3")
        return {.request = "\x05\r", .divisor = 1000};
    if (name == "urano pop light")
        return {.framed = false, .stopBits = 2};
    if (name != "other")
        return {};
    return {.request = m_settings.request.toUtf8(),
            .divisor = m_settings.factor == 0 ? 1 : m_settings.factor,
            .stopBits = m_settings.stopBits,
            .dataBits = m_settings.dataBits,
            .parity = m_settings.parity};
}

bool SerialScale::config()
{
    const Model preset = model();
    return preset.parity
           && m_port->configure({.baudRate = m_settings.baudRate,
                                 .dataBits = preset.dataBits,
                                 .stopBits = preset.stopBits,
                                 .parity = *preset.parity});
}

void SerialScale::readPort()
{
    const QByteArray chunk = m_port->read();
    m_collected += chunk;
    if (const std::optional<double> weight = weightIn(chunk))
        m_lastChunkWeight = weight;
}

std::optional<double> SerialScale::weightIn(const QByteArray& reply) const
{
    const Model preset = model();
    const QString text = QString::fromUtf8(reply);
    const auto number = parseDouble(preset.framed ? framedNumber(text) : labelledNumber(text));
    if (!number)
        return std::nullopt;
    return WeightRounding::roundWeight(decimalText(*number / preset.divisor));
}

} // namespace vanu
