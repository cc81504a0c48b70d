#include "services/links/peer_list.h"

#include "store/pref_keys.h"

#include <QHostAddress>

#include <algorithm>

namespace vanu {

Json storedPeers()
{
    const std::optional<Json> peers = parseJson(Pref::get(prefs::subIps));
    return peers && peers->is_array() ? *peers : Json::array();
}

bool isTrustedPeer(const QString& address)
{
    const QHostAddress sender(address);
    return !sender.isNull() && std::ranges::any_of(storedPeers(), [&](const Json& peer) {
        return QHostAddress(textOf(member(peer, "ip")).trimmed()) == sender;
    });
}

} // namespace vanu
