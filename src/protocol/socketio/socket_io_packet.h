// The text messages of Socket.IO 5 over Engine.IO 4, on the main namespace.
#pragma once

#include "base/json.h"

namespace vanu {

struct SocketIoPacket {
    enum class Kind {
        open,
        close,
        ping,
        pong,
        noop,
        connect,
        disconnect,
        event,
        acknowledgement,
        connectError,
    };

    Kind kind = Kind::noop;
    /// Pairs an event with its acknowledgement.
    std::optional<qint64> id;
    /// For an event a list: its name, then its arguments.
    Json data;

    /// Nothing for a malformed message, a binary one, or one of another namespace.
    [[nodiscard]] static std::optional<SocketIoPacket> parse(const QString& message);
    [[nodiscard]] QString message() const;
};

} // namespace vanu
