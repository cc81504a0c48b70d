/*
 * Runs one sync while on show: opening connects the progress signal and then starts the sync,
 * whose notices move the label, bar and percentage until the cycle ends and the dialog closes.
 */
#include "screens/shared/sync_ui.h"

#include "base/registry.h"
#include "ui/label.h"
#include "ui/navigator.h"
#include "ui/progress.h"

#include <QScopeGuard>

namespace vanu {

SyncUI::SyncUI(SyncOptions options)
    : Dialog({.title = "Sync", .dismissible = false}),
      m_options(options),
      m_step(ui::label({})),
      m_bar(new ui::ProgressBar),
      m_percent(ui::label({}, ui::text::caption.sized(12), Qt::AlignRight))
{
    addContent(ui::column({m_step, m_bar, m_percent}));
    showProgress({.name = "Loading..."});
}

Task<> SyncUI::run(SyncOptions options)
{
    return navigator().show<SyncUI>(options);
}

void SyncUI::opened()
{
    connect(&Registry::find<Sync>(), &Sync::progressed, this, &SyncUI::showProgress);
    launch([this]() -> Task<> {
        // The guard closes the dialog when the coroutine ends by an exception as well as by a
        // normal return; staff cannot dismiss it themselves.
        const auto closing = qScopeGuard([this] { close(); });
        co_await Registry::find<Sync>().sync(m_options);
    });
}

void SyncUI::showProgress(const ProgressEventSync& notice)
{
    m_step->setText(notice.name);
    m_bar->setFraction(notice.percent / 100);
    m_percent->setText(QString::number(static_cast<int>(notice.percent)) + '%');
}

} // namespace vanu
