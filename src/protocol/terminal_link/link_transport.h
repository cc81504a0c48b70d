// What carries messages from one terminal to another.
#pragma once

#include "base/task.h"
#include "protocol/terminal_link/message.h"

#include <functional>
#include <vector>

namespace vanu {

struct LinkEndpoint {
    /// IPv4, dotted. For a listener, empty means any.
    QString address;
    int port = 0;
};

struct LinkDelivery {
    /// Where the connection came from, whatever the message claims.
    QString sender;
    Message message;
};

class LinkTransport {
public:
    using Receiver = std::function<void(const LinkDelivery&)>;

    virtual ~LinkTransport() = default;

    /// Gives the length of the message written. Throws Error when the peer cannot be reached.
    [[nodiscard]] Task<qsizetype> send(LinkEndpoint point, Message message)
    {
        return sendAll(std::move(point), {std::move(message)});
    }
    /// Their frames one after another, in one write; gives the length of the messages.
    [[nodiscard]] virtual Task<qsizetype> sendAll(LinkEndpoint point,
                                                  std::vector<Message> messages) = 0;
    /// Gives the port that was bound. Throws Error when it is taken.
    virtual int listen(const LinkEndpoint& point, Receiver receiver) = 0;
    virtual void close() = 0;
};

} // namespace vanu
