#include "screens/kitchen_display/kds_home_page.h"

#include "base/log.h"
#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/kitchen_display/kds_grid.h"
#include "screens/kitchen_display/kds_palette.h"
#include "screens/kitchen_display/kds_settings.h"
#include "screens/kitchen_display/kds_ticket_card.h"
#include "screens/kitchen_display/whole_item.h"
#include "screens/shared/online_widget.h"
#include "ui/alert_box.h"
#include "ui/app_bar.h"
#include "ui/button.h"
#include "ui/dialog.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/navigator.h"
#include "ui/panel.h"

#include <QPainter>

#include <unordered_map>

namespace vanu {

using namespace ui;

namespace {

const KeyBindings homeBindings{
    {"Enter", "Move to Running/Completed"},
    {"Keypad Enter", "Move to Running/Completed"},
    {"6", "Move Right"},
    {"Keypad 6", "Move Right"},
    {"4", "Move left"},
    {"Keypad 4", "Move left"},
    {"5", "Expand Order"},
    {"Keypad 5", "Expand Order"},
    {"Backspace", "Move to completed and running"},
    {"Keypad .", "Move to completed and running"},
};

class KeyHelp : public Dialog {
public:
    explicit KeyHelp(const KeyBindings& bindings) : Dialog({.title = "Keys", .width = 520})
    {
        for (const auto& [key, description] : bindings)
            addContent(row({label(key, text::strong), stretch(), label(description, text::body)}));
        addContent(label("F1 or Escape hides this list", text::caption));
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_F1)
            close();
        else
            Dialog::keyPressEvent(event);
    }
};

QString tabTitle(const char* name, std::size_t count)
{
    return QString("%1 ( %2 )").arg(name).arg(count);
}

} // namespace

KdsKey kdsKeyOf(const QKeyEvent& event)
{
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KdsKey::Toggle;
    case Qt::Key_6:
        return KdsKey::Next;
    case Qt::Key_4:
        return KdsKey::Previous;
    case Qt::Key_5:
        return keypad ? KdsKey::ExpandOver : KdsKey::ExpandReplacing;
    case Qt::Key_Backspace:
        return KdsKey::SwitchTab;
    case Qt::Key_Period:
    case Qt::Key_Comma:
    case Qt::Key_Delete:
        return keypad ? KdsKey::SwitchTab : KdsKey::None;
    case Qt::Key_F1:
        return KdsKey::Help;
    default:
        return KdsKey::None;
    }
}

void showKeyHelp(ui::View& owner, KeyBindings bindings)
{
    owner.launch([bindings = std::move(bindings)] { return navigator().show<KeyHelp>(bindings); });
}

KdsHomePage::KdsHomePage()
    : m_kds(Registry::find<KdsController>()), m_refresher(*this, [this] { rebuild(); })
{
    setFocusPolicy(Qt::StrongFocus);
    m_back = AppBar::backButton();
    m_back->hide();
    m_running = button({.text = tabTitle("Running", 0), .style = ButtonStyle::Chip},
                       [this] { showTab(0); });
    m_completed = button({.text = tabTitle("Completed", 0), .style = ButtonStyle::Chip},
                         [this] { showTab(1); });
    m_running->setSelected(true);
    auto* clearAll =
        button({.text = "Clear All", .icon = Icon::DoneAll}, [this] { return confirmClearAll(); });
    auto* settings = iconButton(Icon::Settings, "Settings",
                                []() -> Task<> { co_await navigator().show<KdsSettings>(); });
    auto* bar =
        new AppBar(std::vector<Item>{m_back, label("K.D.S", text::title), space(gap), m_running,
                                     m_completed, new OnlineWidget, stretch(), clearAll, settings});

    m_grid = new KdsGrid;
    m_grid->setAccessibleName("Tickets");
    m_empty = label("No Data To Show", text::title, Qt::AlignCenter);
    auto* body = column({grow(m_grid), grow(m_empty)}, {.between = 0, .around = 2});
    setLayout(column({bar, grow(group(body))}, {.between = 0}));

    m_refresher.follow(m_kds, &KdsController::changed);
    auto& db = Registry::find<DatabaseController>();
    const auto reloadSoon = [this] {
        qCDebug(logApp) << "Data change";
        const auto timer = m_delayedReloads.emplace(m_delayedReloads.end());
        timer->startOnce(1s, [this, timer] {
            qCDebug(logApp) << "Data change";
            m_kds.loadData();
            m_delayedReloads.erase(timer);
        });
    };
    connect(&db, &DatabaseController::ticketsChanged, this, reloadSoon);
    connect(&db, &DatabaseController::orderLinesReceived, this, reloadSoon);
    rebuild();
}

void KdsHomePage::opened()
{
    m_back->setVisible(navigator().stack().size() > 1 && navigator().stack().front() != this);
    setFocus();
    m_kds.loadData();
    m_clock.startRepeating(1s, [this] { tick(); });
}

void KdsHomePage::revealed()
{
    setFocus();
    // The settings may have changed what the cards show.
    rebuild(true);
}

void KdsHomePage::closed()
{
    m_clock.stop();
    m_delayedReloads.clear();
}

void KdsHomePage::paintEvent(QPaintEvent* event)
{
    if (!isDarkTheme())
        return Page::paintEvent(event);
    QPainter(this).fillRect(rect(), kds::black);
}

const std::vector<KdsTicket>& KdsHomePage::shownTickets() const
{
    return m_tab == 0 ? m_kds.pendingTickets() : m_kds.completedTickets();
}

std::vector<QString> KdsHomePage::shownIds() const
{
    std::vector<QString> ids;
    for (const KdsTicket& held : shownTickets())
        ids.push_back(held.ticketId());
    return ids;
}

std::optional<QString> KdsHomePage::selectedInView() const
{
    const std::vector<QString> ids = shownIds();
    if (m_selected && std::ranges::find(ids, *m_selected) != ids.end())
        return m_selected;
    return std::nullopt;
}

void KdsHomePage::showTab(int tab)
{
    // The keys act on the cards in view: a selection left on the other tab would bump a ticket
    // that nobody sees.
    if (tab != m_tab)
        m_selected.reset();
    m_tab = tab;
    m_running->setSelected(tab == 0);
    m_completed->setSelected(tab == 1);
    rebuild();
}

void KdsHomePage::rebuild(bool fresh)
{
    m_running->setText(tabTitle("Running", m_kds.pendingTickets().size()));
    m_completed->setText(tabTitle("Completed", m_kds.completedTickets().size()));
    // A done mark shows on whichever card holds its line.
    if (m_marksShown != m_kds.marksRevision()) {
        m_marksShown = m_kds.marksRevision();
        fresh = true;
    }
    std::unordered_map<QString, KdsTicketCard*> shown;
    if (!fresh) {
        for (KdsTicketCard* card : m_grid->cards())
            shown.emplace(card->ticket().ticketId(), card);
    }
    const std::vector<KdsTicket>& tickets = shownTickets();
    std::vector<KdsTicketCard*> cards;
    for (const KdsTicket& held : tickets) {
        const QString id = held.ticketId();
        const KdsCardLook look{.selected = m_selected == id, .saving = m_saving == id};
        const auto kept = shown.find(id);
        if (kept != shown.end() && kept->second->ticket().revision == held.revision) {
            if (kept->second->look() != look)
                kept->second->setLook(look);
            cards.push_back(kept->second);
            continue;
        }
        auto* card = new KdsTicketCard(
            held, look,
            {.toggle = [this, id] { toggle(id); },
             .expand = [this, id] { expand(id, false); },
             .tick = [this](const QString& lineId,
                            bool done) { m_kds.markOrderAsCompleted(done, lineId); }});
        cards.push_back(card);
    }
    m_grid->setCards(std::move(cards));
    m_grid->setVisible(!tickets.empty());
    m_empty->setVisible(tickets.empty());
}

void KdsHomePage::tick()
{
    for (KdsTicketCard* card : m_grid->visibleCards()) {
        if (card->look().saving)
            card->update();
        else
            card->updateAge();
    }
}

void KdsHomePage::select(std::optional<QString> ticketId)
{
    if (!ticketId)
        return;
    const std::optional<QString> before = std::exchange(m_selected, std::move(ticketId));
    for (KdsTicketCard* card : m_grid->cards()) {
        const QString& id = card->ticket().ticketId();
        if (id == before || id == m_selected)
            card->setLook({.selected = id == m_selected});
        if (id == m_selected)
            m_grid->ensureWidgetVisible(card, 0, 8);
    }
}

void KdsHomePage::toggle(const QString& ticketId)
{
    m_saving = ticketId;
    m_kds.toggle(ticketId);
    m_saving.reset();
}

void KdsHomePage::expand(const QString& ticketId, bool replacing)
{
    const std::optional<KdsTicket> held = m_kds.ticket(ticketId);
    if (!held)
        return;
    launch([ticket = *held, replacing] { return navigator().show<WholeItem>(ticket, replacing); });
    if (replacing)
        close();
}

void KdsHomePage::back()
{
    if (navigator().stack().front() != this)
        close();
}

Task<> KdsHomePage::confirmClearAll()
{
    const std::optional<int> answer = co_await ask({.title = "Are you sure",
                                                    .text = "Would you like to clear all ?",
                                                    .buttons = {"Cancel", "Clear"}});
    if (answer == 1)
        m_kds.clearAll();
}

void KdsHomePage::keyPressEvent(QKeyEvent* event)
{
    switch (kdsKeyOf(*event)) {
    case KdsKey::Toggle:
        if (const std::optional<QString> shown = selectedInView())
            toggle(*shown);
        break;
    case KdsKey::Next:
        select(kds::nextTicket(shownIds(), m_selected));
        break;
    case KdsKey::Previous:
        select(kds::previousTicket(shownIds(), m_selected));
        break;
    case KdsKey::ExpandReplacing:
    case KdsKey::ExpandOver:
        if (const std::optional<QString> shown = selectedInView())
            expand(*shown, kdsKeyOf(*event) == KdsKey::ExpandReplacing);
        break;
    case KdsKey::SwitchTab:
        showTab(1 - m_tab);
        break;
    case KdsKey::Help:
        showKeyHelp(*this, homeBindings);
        break;
    case KdsKey::None:
        return Page::keyPressEvent(event);
    }
}

} // namespace vanu
