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
    const Json peers = storedPeers();
    return peers.empty() || std::ranges::any_of(peers, [&](const Json& peer) {
               return QHostAddress(textOf(member(peer, "ip")).trimmed()) == QHostAddress(address);
           });
}

} // namespace vanu
