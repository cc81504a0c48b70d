// Sends messages to other terminals, and runs the command that each received message names.
#pragma once

#include "base/task_owner.h"
#include "protocol/terminal_link/link_transport.h"

#include <map>
#include <memory>

namespace vanu {

class Command {
public:
    virtual ~Command() = default;

    [[nodiscard]] virtual QString name() const = 0;
    /// `sender` is the address that the connection came from.
    [[nodiscard]] virtual Task<> execute(QByteArray body, QString sender) = 0;
};

/// The commands by name. It does not own them.
class CommandFactory {
public:
    void registerCommand(Command& command) { m_commands[command.name()] = &command; }
    [[nodiscard]] Command* find(const QString& name) const;

private:
    std::map<QString, Command*> m_commands;
};

class LinkMessenger : private TaskOwner {
public:
    explicit LinkMessenger(std::unique_ptr<LinkTransport> transport);

    [[nodiscard]] CommandFactory& commands() { return m_commands; }

    /// Throws Error when the peer cannot be reached; nothing is retried here.
    [[nodiscard]] Task<qsizetype> send(LinkEndpoint point, Message message);
    [[nodiscard]] Task<qsizetype> sendAll(LinkEndpoint point, std::vector<Message> messages);
    /// Starts each message's command without waiting for it, then shows the message to `observer`.
    /// Gives the port that was bound, or throws Error.
    int listen(const LinkEndpoint& point, LinkTransport::Receiver observer = {});
    void close() { m_transport->close(); }

private:
    CommandFactory m_commands;
    std::unique_ptr<LinkTransport> m_transport;
};

} // namespace vanu
