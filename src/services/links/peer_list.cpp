#include "services/links/peer_list.h"

#include "store/pref_keys.h"

#include <QHostAddress>

#include <algorithm>
#include <vector>

namespace vanu {

Json storedPeers()
{
    const std::optional<Json> peers = parseJson(Pref::get(prefs::subIps));
    return peers && peers->is_array() ? *peers : Json::array();
}

bool isTrustedPeer(const QString& address)
{
    // Asked for every record that comes: the list is read again only once its text changes.
    struct Listed {
        QString text;
        std::vector<QHostAddress> addresses;
    };
    thread_local Listed listed;
    if (const QString text = Pref::get(prefs::subIps); text != listed.text) {
        listed = {.text = text};
        for (const Json& peer : storedPeers())
            listed.addresses.emplace_back(textOf(member(peer, "ip")).trimmed());
    }
    const QHostAddress sender(address);
    return !sender.isNull()
           && std::ranges::find(listed.addresses, sender) != listed.addresses.end();
}

} // namespace vanu
