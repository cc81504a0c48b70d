#include "protocol/socketio/socket_io_packet.h"

#include "base/number_text.h"

#include <algorithm>
#include <array>

namespace vanu {
namespace {

using Kind = SocketIoPacket::Kind;

struct Prefix {
    Kind kind;
    QStringView text;
};

constexpr std::array<Prefix, 10> prefixes{{
    {Kind::open, u"0"},
    {Kind::close, u"1"},
    {Kind::ping, u"2"},
    {Kind::pong, u"3"},
    {Kind::noop, u"6"},
    {Kind::connect, u"40"},
    {Kind::disconnect, u"41"},
    {Kind::event, u"42"},
    {Kind::acknowledgement, u"43"},
    {Kind::connectError, u"44"},
}};

bool isWellFormed(const SocketIoPacket& packet)
{
    const Json& data = packet.data;
    switch (packet.kind) {
    case Kind::open:
        return data.is_object();
    case Kind::event:
        return data.is_array() && !data.empty() && (data[0].is_string() || data[0].is_number());
    case Kind::acknowledgement:
        return packet.id && data.is_array();
    default:
        return true;
    }
}

} // namespace

std::optional<SocketIoPacket> SocketIoPacket::parse(const QString& message)
{
    const auto prefix = std::ranges::find_if(
        prefixes, [&](const Prefix& candidate) { return message.startsWith(candidate.text); });
    if (prefix == prefixes.end())
        return std::nullopt;

    const QStringView rest = QStringView(message).sliced(prefix->text.size());
    const qsizetype digits =
        std::ranges::find_if_not(rest, [](QChar c) { return c.isDigit(); }) - rest.begin();
    SocketIoPacket packet{.kind = prefix->kind, .id = parseInt64(rest.first(digits))};
    if (digits < rest.size()) {
        std::optional<Json> data = parseJson(rest.sliced(digits));
        if (!data)
            return std::nullopt;
        packet.data = *std::move(data);
    }
    return isWellFormed(packet) ? std::optional(std::move(packet)) : std::nullopt;
}

QString SocketIoPacket::message() const
{
    QString text = std::ranges::find(prefixes, kind, &Prefix::kind)->text.toString();
    if (id)
        text += QString::number(*id);
    if (!data.is_null())
        text += jsonText(data);
    return text;
}

} // namespace vanu
