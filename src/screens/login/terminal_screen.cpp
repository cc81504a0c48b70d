#include "screens/login/terminal_screen.h"

#include "base/registry.h"
#include "screens/shared/routes.h"
#include "screens/shared/sign_out.h"
#include "screens/shared/sync_ui.h"
#include "services/account/account.h"
#include "services/backoffice/sync_controller.h"
#include "services/links/event_controller.h"
#include "services/links/global_state_controller.h"
#include "store/pref_keys.h"
#include "ui/label.h"
#include "ui/loading.h"
#include "ui/navigator.h"

namespace vanu {

using namespace ui;

namespace {

RowText terminalRow(const TerminalObject& terminal)
{
    return {.title = terminal.name,
            .value = '#' + QString::number(terminal.id),
            .icon = Icon::PointOfSale,
            .valueTone = Tone::Muted};
}

} // namespace

TerminalScreen::TerminalScreen()
    : m_terminals(new ListOf<TerminalObject>({.name = "Terminals", .emptyIcon = Icon::PointOfSale},
                                             rowLook<TerminalObject>(terminalRow))),
      m_name(new TextField({.hint = "Terminal name"})),
      m_register(
          button({.text = "Register", .style = ButtonStyle::Primary, .height = 56, .textSize = 20},
                 [this] { return registerTerminal(); }))
{
    fitTerminals();
    m_terminals->onTap([this](const TerminalObject&, int index) {
        m_terminals->setSelectedIndex(index);
        updateRegisterButton();
    });
    m_name->onEdit([this](const QString&) { updateRegisterButton(); });
    compose({button({.text = "Sign Out", .icon = Icon::Logout}, confirmAndSignOut)},
            {row({grow(column({label("Which terminal is this?", text::title),
                               label(Pref::get(prefs::userName), text::muted)},
                              {.between = 2})),
                  iconButton(Icon::Refresh, "Retry", [this] { return loadTerminals(); })}),
             m_terminals, m_name, m_register});
    m_name->hide();
    updateRegisterButton();
}

void TerminalScreen::opened()
{
    launch([this] { return loadTerminals(); });
}

Task<> TerminalScreen::loadTerminals()
{
    const Waiting waiting = AlertBox::loadingAlert();
    const auto terminals = co_await Registry::find<SyncController>().getAllTerminals();
    m_terminals->setItems(terminals.value_or(std::vector<TerminalObject>()));
    m_terminals->setSelectedIndex(-1);
    m_terminals->setEmptyText(terminals ? "The shop has no terminal yet. Name this one."
                                        : "The terminals could not be fetched. Try again.");
    fitTerminals();
    m_name->setVisible(terminals && terminals->empty());
    m_name->clear();
    updateRegisterButton();
}

// A shop's few terminals are all in view, each whole. A longer list shows half of the row below the
// last that fits, which says that it scrolls.
void TerminalScreen::fitTerminals()
{
    constexpr double mostRows = 5.5;
    const int count = m_terminals->count();
    m_terminals->setFixedHeight(
        m_terminals->heightOfRows(count == 0 ? 3.5 : std::min<double>(count, mostRows)));
}

void TerminalScreen::updateRegisterButton()
{
    m_register->setEnabled(m_terminals->selectedIndex() >= 0
                           || !m_name->text().trimmed().isEmpty());
}

Task<> TerminalScreen::registerTerminal()
{
    account::Registration registration{.name = m_name->text().trimmed(),
                                       .deviceId = GlobalStateController::getUniqueId()};
    if (const int index = m_terminals->selectedIndex(); index >= 0) {
        registration.terminalId = m_terminals->items()[index].id;
        registration.name = m_terminals->items()[index].name;
    }
    if (!co_await succeeds([&] { return account::registerTerminal(registration); }))
        co_return;

    Registry::find<GlobalStateController>().responsiveListner();
    Registry::find<EventController>().startListing();
    co_await SyncUI::run({});
    if (!isClosed())
        navigator().replaceAll(HomeRoute{});
}

} // namespace vanu
