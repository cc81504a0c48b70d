// The state of the up-sync: what is still unsynced, a pause switch, and sending record by record.
#pragma once

#include "screens/sync/maintenance_page.h"
#include "services/sync/un_sync.h"
#include "ui/window_prompts.h"

#include <functional>

namespace vanu {

class SyncInfo : public MaintenancePage, private UnSyncPrompts {
public:
    SyncInfo();

private:
    template <typename Record>
    [[nodiscard]] QWidget* card(const QString& title, Task<> (UnSync::*managedSync)());
    void getData();

    Task<bool> askToSendAgain(QString title, QString message, QString caption) override;

    ui::WindowPrompts m_prompts;
    UnSync m_unSync;
    std::vector<std::function<void()>> m_recounts;
};

} // namespace vanu
