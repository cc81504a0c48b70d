// The relay as the data layer sees it.
#pragma once

#include "base/task_owner.h"
#include "data/data_neighbours.h"

namespace vanu {

class GlobalStateController;

class PeerLink final : public RelaySender, private TaskOwner {
public:
    explicit PeerLink(GlobalStateController& state) : m_state(state) {}

    QStringList peerAddresses() override;
    void emitSocketDataForSlaves(const QString& event, const Json& data) override;
    void emitAllForSlaves(const std::vector<std::pair<QString, Json>>& records) override;
    Task<> emitSocketData(QString event, Json data, QString address) override;

private:
    GlobalStateController& m_state;
};

} // namespace vanu
