/*
 * Shows how many tickets and orders are stored and how many still wait to be sent, with buttons to
 * send or export them. Each card() adds a function to m_recounts that refreshes its two labels,
 * and getData() runs them all, after construction and after each managed sync.
 */
#include "screens/sync/sync_info.h"

#include "base/date_text.h"
#include "base/registry.h"
#include "data/database_controller.h"
#include "platform/folders.h"
#include "services/backoffice/sync_controller.h"
#include "services/sync/sync.h"
#include "ui/alert_box.h"
#include "ui/field.h"
#include "ui/label.h"
#include "ui/navigator.h"
#include "ui/panel.h"

#include <QDir>

namespace vanu {

using namespace ui;

namespace {

UpSyncLedger& ledger()
{
    return Registry::find<DatabaseController>().upSync();
}

/// Gives support the records that the back office will not take, as they would be sent.
void exportRecords(const QString& title, const Json& records)
{
    // Tickets exported on 3 May 2025 at 14:05:09 go to unsynced_tickets_20250503_140509.json. The
    // time, down to the second, keeps later exports from landing on the same name.
    const QString name = QString("unsynced_%1_%2.json")
                             .arg(title.toLower(), dateText(Clock::now(), "yyyyMMdd_HHmmss"));
    const QString path = QDir(Registry::find<Folders>().documents).filePath(name);
    try {
        writePrivateFile(path, jsonBytes({{"data", records}}));
        AlertBox::notify("Saved to " + QDir::toNativeSeparators(path));
    } catch (const Error& error) {
        AlertBox::errorAlert(messageOf(error));
    }
}

/// Its captions are too long to stand side by side.
class RecordErrorDialog : public DialogOf<bool> {
public:
    RecordErrorDialog(const QString& title, const QString& message, const QString& caption)
        : WithResult({.title = title, .width = 640})
    {
        addContent(paragraph(message));
        addContent(
            button({.text = caption, .style = ButtonStyle::Primary}, [this] { finish(true); }));
        addContent(button({.text = "Ignore and continue , Can create sync issues"},
                          [this] { finish(false); }));
    }
};

} // namespace

SyncInfo::SyncInfo()
    : m_unSync(Registry::find<DatabaseController>(), Registry::find<SyncController>(),
               Registry::find<Sync>(), m_prompts, *this)
{
    Sync& sync = Registry::find<Sync>();
    auto* pause = new Toggle("offline Sync", sync.offlineSync(),
                             [&sync](bool on) { sync.setOfflineSync(on); });
    compose("Sync Info", column({aligned(pause, Qt::AlignRight),
                                 card<TicketsObject>("Tickets", &UnSync::managedTicketSync),
                                 card<OrderObject>("Orders", &UnSync::managedOrderSync)},
                                {.between = padding}));
    // Has to follow compose(): the cards made there register their recounts, and their labels stay
    // empty until these run.
    getData();
}

// The record type decides what is counted and exported, and the member pointer which sync the
// button starts. The two are given separately, so each call has to pair them correctly.
template <typename Record>
QWidget* SyncInfo::card(const QString& title, Task<> (UnSync::*managedSync)())
{
    Label* total = label({}, text::muted);
    Label* unsynced = label({}, text::strong);
    // Captures the label pointers by value, so it may run only while the card's labels exist.
    m_recounts.emplace_back([total, unsynced] {
        const qint64 waiting = ledger().countUnsynced<Record>();
        total->setText(QString("Total %1").arg(ledger().countAll<Record>()));
        unsynced->setText(QString("Unsynced %1").arg(waiting));
        unsynced->setTone(waiting > 0 ? Tone::Danger : Tone::Success);
    });

    Button* send =
        button({.text = "Managed Sync", .icon = Icon::Sync}, [this, managedSync]() -> Task<> {
            co_await (m_unSync.*managedSync)();
            // Runs once the sync has finished, as the counts may have changed by then; it
            // refreshes both cards, not only this one.
            getData();
        });
    // The records are read when the button is pressed, so the file holds what is unsynced at that
    // moment, not what the label last showed.
    Button* save = button({.text = "Export", .icon = Icon::SaveAlt},
                          [title] { exportRecords(title, toJson(ledger().unsynced<Record>())); });

    auto* panel = new Panel(row(
        {grow(column({label(title, text::title), total, unsynced})), send, save}, {.around = 24}));
    panel->setAccessibleName(title);
    return panel;
}

void SyncInfo::getData()
{
    for (const auto& recount : m_recounts)
        recount();
}

Task<bool> SyncInfo::askToSendAgain(QString title, QString message, QString caption)
{
    // Closing the dialog without a choice counts as ignoring: both give false, and only the button
    // with the given caption gives true.
    co_return (co_await navigator().show<RecordErrorDialog>(title, message, caption))
        .value_or(false);
}

} // namespace vanu
