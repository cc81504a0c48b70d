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
    void emitAllForSlaves(const std::vector<RelayedCopy>& records) override;
    Task<> emitSocketData(RelayedCopy record, QString address) override;

private:
    GlobalStateController& m_state;
};

} // namespace vanu
