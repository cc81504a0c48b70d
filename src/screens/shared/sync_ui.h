// The dialog that runs a full sync cycle and follows its progress.
#pragma once

#include "services/sync/sync.h"
#include "ui/dialog.h"

namespace vanu {

namespace ui {
class ProgressBar;
}

/// Only the end of its own cycle closes it, however that ends.
class SyncUI : public ui::Dialog {
public:
    explicit SyncUI(SyncOptions options = {});

    /// Opens the dialog, and ends when it has closed.
    static Task<> run(SyncOptions options = {});

private:
    void opened() override;
    void showProgress(const ProgressEventSync& notice);

    SyncOptions m_options;
    ui::Label* m_step;
    ui::ProgressBar* m_bar;
    ui::Label* m_percent;
};

} // namespace vanu
