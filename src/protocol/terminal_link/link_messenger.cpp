#include "protocol/terminal_link/link_messenger.h"

namespace vanu {

Command* CommandFactory::find(const QString& name) const
{
    const auto entry = m_commands.find(name);
    return entry == m_commands.end() ? nullptr : entry->second;
}

LinkMessenger::LinkMessenger(std::unique_ptr<LinkTransport> transport)
    : m_transport(std::move(transport))
{}

Task<qsizetype> LinkMessenger::send(LinkEndpoint point, Message message)
{
    return m_transport->send(std::move(point), std::move(message));
}

Task<qsizetype> LinkMessenger::sendAll(LinkEndpoint point, std::vector<Message> messages)
{
    return m_transport->sendAll(std::move(point), std::move(messages));
}

int LinkMessenger::listen(const LinkEndpoint& point, LinkTransport::Receiver observer)
{
    return m_transport->listen(point, [this, observer](const LinkDelivery& delivery) {
        if (Command* command = m_commands.find(delivery.message.header.command))
            launch(
                [=] { return command->execute(delivery.message.body.toUtf8(), delivery.sender); });
        if (observer)
            observer(delivery);
    });
}

} // namespace vanu
