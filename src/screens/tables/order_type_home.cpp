/*
 * Builds the home screen for a shop without a floor: a large tile for each order kind in the given
 * snapshot, and smaller buttons for online orders and options below. The tiles are fixed at
 * construction, so a changed snapshot needs a new object. Only the badge on the orders tile
 * changes later; the refresher recounts the unpaid tickets when the database reports a change.
 */
#include "screens/tables/order_type_home.h"

#include "base/registry.h"
#include "config/config.h"
#include "data/database_controller.h"
#include "model/order_type.h"
#include "screens/tables/floor_commands.h"
#include "ui/button.h"
#include "ui/layout.h"

namespace vanu {
namespace {

using ui::Icon;

ui::Button* tile(const QString& text, Icon icon, ui::Action action)
{
    ui::Button* made = ui::button({.text = text,
                                   .icon = icon,
                                   .height = 240,
                                   .textSize = 20,
                                   .iconSize = 100,
                                   .iconAbove = true},
                                  std::move(action));
    made->setIconTone(ui::Tone::AccentDark);
    // This cap is what lets centredRow() leave free room at its ends when there are few tiles.
    made->setMaximumWidth(300);
    return made;
}

/// The tiles share the row equally up to their greatest width. Null ones are left out.
QLayout* centredRow(const std::vector<ui::Button*>& tiles)
{
    // Far above the share of 1 at the end, so tiles take nearly all the width until they reach
    // their cap. Leaving gaps aside, three tiles in a row of 1200 would get about 397 each, stop
    // at 300, and leave 300 for the two ends.
    constexpr int tileShare = 100;
    QBoxLayout* row = ui::row({ui::stretch()}, {.between = ui::padding});
    for (ui::Button* tile : tiles)
        ui::append(*row, ui::grow(tile, tileShare));
    row->addStretch(1);
    return row;
}

ui::Button* smallButton(const QString& text, Icon icon, ui::Action action)
{
    return ui::withWidth(230, ui::button({.text = text, .icon = icon, .height = 60}, action));
}

// The count comes from fetching the whole list of unpaid tickets, so each refresh of the badge
// costs that query.
int openTicketCount()
{
    return static_cast<int>(
        Registry::find<DatabaseController>().ticketLists().getAllUnpaidTickets().size());
}

} // namespace

OrderTypeHome::OrderTypeHome(const Departments& departments, bool portrait)
    : Picture(Config::background()),
      m_orders(tile("Orders", Icon::ReceiptLong, &floorCommands::gotoOrders)),
      m_refresher(*this, [this] { m_orders->setBadge(openTicketCount()); })
{
    // A kind that is not offered yields null, which centredRow() skips, so the rows close up
    // without a gap. The type is captured by value because the tap comes long after this call has
    // ended.
    const auto start = [](bool offered, const char* text, Icon icon, const char* type) {
        return offered ? tile(text, icon, [type] { return floorCommands::gotoProduct(type); })
                       : nullptr;
    };
    auto* dineIn = start(departments.dineIn, "Dine-in", Icon::TableRestaurant, orderTypes::dining);
    auto* delivery =
        start(departments.delivery, "Delivery", Icon::DeliveryDining, orderTypes::delivery);
    auto* bar = start(departments.bar, "Bar", Icon::LocalBar, orderTypes::bar);
    auto* takeaway =
        start(departments.takeout, "Takeaway", Icon::TakeoutDining, orderTypes::takeout);
    // A portrait terminal takes every kind of order that a landscape one does.
    auto* pickup = start(departments.pickup, "Pickup", Icon::Hail, orderTypes::pickup);
    auto* online = departments.onlineOrders ? smallButton("Online Orders", Icon::ShoppingBag,
                                                          &floorCommands::gotoOnlineOrders)
                                            : nullptr;
    auto* options = smallButton("Options", Icon::Menu, &floorCommands::openSideMenu);

    // Portrait splits the six possible tiles into two rows of three, while landscape keeps them in
    // one row in the same order.
    QLayout* tiles = portrait ? ui::column({centredRow({dineIn, delivery, bar}),
                                            centredRow({takeaway, pickup, m_orders})},
                                           {.between = ui::padding})
                              : centredRow({dineIn, delivery, bar, takeaway, pickup, m_orders});
    // Equal stretches above and below hold the tiles and small buttons in the middle of the
    // screen.
    setLayout(ui::column({ui::stretch(), tiles, centredRow({online, options}), ui::stretch()},
                         {.between = 40, .around = 24}));

    m_refresher.follow(Registry::find<DatabaseController>(), &DatabaseController::ticketsChanged);
    // Following only reacts to later changes; without this first request the badge would stay
    // unset until a ticket changes.
    m_refresher.request();
}

} // namespace vanu
