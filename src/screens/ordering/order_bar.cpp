/*
 * Lays out the bar and keeps its command buttons in step with the cart and the width available.
 * addCommand() records a button with its full text in m_commands, and fitCommands() shows either
 * all of those texts or none. It runs on a resize and when the price tag button's text changes.
 * The commands themselves call the session, orderCommands or the Actions passed in.
 */
#include "screens/ordering/order_bar.h"

#include "base/registry.h"
#include "screens/ordering/order_commands.h"
#include "screens/shared/menu_entries.h"
#include "screens/shared/record_labels.h"
#include "services/links/global_state_controller.h"
#include "services/ordering/order_session.h"
#include "services/ordering/ordering_prefs.h"
#include "store/identity.h"
#include "ui/field.h"

namespace vanu {

using namespace ui;

OrderBar::OrderBar(OrderSession& session, const Actions& actions)
    : AppBar(std::vector<Item>{}),
      m_back(backButton()),
      m_search(new TextField({.hint = "Search or scan", .icon = Icon::Search}))
{
    m_search->setMinimumWidth(200);
    m_search->setMaximumWidth(400);
    // The cast is needed because layout() returns a plain QLayout, which cannot add a layout with
    // a stretch factor.
    static_cast<QBoxLayout*>(layout())->addLayout(
        row({m_back, iconButton(Icon::Menu, "Side menu", actions.sideMenu), grow(m_search, 100),
             stretch()}),
        1);

    if (Pref::get(prefs::showPromoCheck)) {
        addCommand({.text = "Promo Check", .icon = Icon::Redeem},
                   [&session] { return session.checkPromotions(); });
    }
    if (Pref::get(prefs::comboVisibility))
        m_combos = addCommand({.text = "Combos", .icon = Icon::Fastfood}, actions.combos);
    Button* priceTag = addCommand({.text = "Price Tag", .icon = Icon::Sell},
                                  [&session] { return orderCommands::choosePriceTag(&session); });
    addCommand({.text = "Note", .icon = Icon::StickyNote2},
               [&session] { return orderCommands::editTicketNote(&session); });
    addCommand({.text = "Void", .icon = Icon::Block, .style = ButtonStyle::Danger},
               actions.voidCart);
    addStaff();

    session.cart().follow(*this, [this, priceTag, &cart = session.cart()] {
        const std::optional<PriceTagObject>& tag = cart.prices().tag();
        // Without a tag the caption comes from the accessible name, as the visible text may have
        // been blanked by fitCommands().
        const QString text = tag ? tag->tagName : priceTag->accessibleName();
        priceTag->setSelected(tag.has_value());
        // The search must succeed, since addCommand() has already recorded this button. A command
        // added to the bar in another way would not be found here.
        Command& command = *std::ranges::find(m_commands, priceTag, &Command::button);
        // The exchange stores the new text and returns the old one, so the bar is measured again
        // only when the caption really changes, for example from "Price Tag" to the name of a tag.
        if (std::exchange(command.text, text) != text)
            fitCommands();
    });
}

Button* OrderBar::addCommand(ButtonOptions options, Action action)
{
    // The name stays with the button when its text is taken away for lack of room.
    options.name = options.text;
    Button* added = button(options, std::move(action));
    added->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout()->addWidget(added);
    m_commands.push_back({added, options.text});
    return added;
}

void OrderBar::addStaff()
{
    auto* staff = new FutureStaff(utils::getCurrentStaff(), text::muted);
    // Passing the bar as context ends the connection with the bar, so the handler cannot run on a
    // deleted label.
    connect(&Registry::find<GlobalStateController>(), &GlobalStateController::currentStaffIdChanged,
            this, [staff](qint64 staffId) { staff->setText(FutureStaff::textOf(staffId)); });
    const QString terminal = Pref::get(prefs::displayPosName) ? Pref::get(prefs::terminalName) : "";
    QWidget* names =
        group(column({stretch(), staff,
                      terminal.isEmpty() ? nullptr : label(terminal, text::caption), stretch()},
                     {.between = 0}));
    names->setMaximumWidth(140);
    static_cast<QBoxLayout*>(layout())->addLayout(
        row({space(4), new IconLabel(Icon::Person), names}));
    if (Pref::get(prefs::showLogoutButton)) {
        const MenuEntry logout = menuEntries::logout();
        layout()->addWidget(iconButton(logout.icon, logout.text, logout.action));
    }
}

void OrderBar::hideBackButton()
{
    m_back->hide();
}

void OrderBar::showComboMode(bool on)
{
    // The button is absent when the preference for combos is off.
    if (m_combos)
        m_combos->setSelected(on);
}

void OrderBar::resizeEvent(QResizeEvent*)
{
    fitCommands();
}

void OrderBar::fitCommands()
{
    // The full texts go back first, so that the size hint measures the bar at its widest. With a
    // hint of 1300 in a bar 1200 wide, all the texts are removed, not just enough of them to fit.
    for (const Command& command : m_commands)
        command.button->setText(command.text);
    if (layout()->sizeHint().width() <= width())
        return;
    for (const Command& command : m_commands)
        command.button->setText({});
}

} // namespace vanu
