/*
 * Runs the dialogs for the selected line and the whole order as coroutines that read the cart,
 * wait for an answer and then write it back. A dismissed dialog leaves the order as it was, except
 * for the guest count asked while moving to a table. Header fields change through changeHeader(),
 * while line notes, price tags and a switch to a merged ticket go straight to the cart. The line
 * commands need a selected line, and note its id before they wait so that the answer reaches that
 * same line.
 */
#include "screens/ordering/order_commands.h"

#include "base/registry.h"
#include "base/text_form.h"
#include "data/database_controller.h"
#include "model/order_type.h"
#include "screens/ordering/note_dialog.h"
#include "screens/ordering/window_order_prompts.h"
#include "screens/shared/adjustments/discount_dialog.h"
#include "screens/shared/routes.h"
#include "screens/shared/staff_gate.h"
#include "screens/shared/tables/seat_count.h"
#include "screens/shared/tables/table_merge.h"
#include "screens/shared/tables/table_selector.h"
#include "services/ordering/order_session.h"
#include "store/pref_keys.h"
#include "ui/choice_dialog.h"
#include "ui/navigator.h"

namespace vanu::orderCommands {
namespace {

using ui::Icon;

// A type that is not listed here keeps the shopping bag icon that orderTypeRow() starts with.
constexpr std::pair<const char*, Icon> orderTypeIcons[] = {
    {orderTypes::dining, Icon::TableRestaurant}, {orderTypes::delivery, Icon::DeliveryDining},
    {orderTypes::bar, Icon::LocalBar},           {orderTypes::takeout, Icon::TakeoutDining},
    {orderTypes::retail, Icon::Storefront},
};

// Serves both a dining order that changes table and another order that becomes a dining one.
// Nothing changes until a table has been chosen.
Task<> moveToTable(OrderSession* session)
{
    const bool seated = session->cart().header().orderType == orderTypes::dining;
    const auto chosen = co_await navigator().show<TableSelector>(
        seated ? TableSelector::Pick::ByStaff : TableSelector::Pick::AsTheShopDoes);
    if (!chosen)
        co_return;
    // An order already seated keeps its guest count. Any other starts with 1, and is asked for a
    // count unless disableTableCover is set; dismissing that question gives 0 and the move still
    // goes ahead.
    std::optional<int> guests = seated ? session->cart().header().guests : 1;
    if (!seated && !Pref::get(prefs::disableTableCover))
        guests = (co_await navigator().show<SeatCount>()).value_or(0);

    const bool moved = session->actions().changeHeader([&](OrderHeader& header) {
        header.orderType = orderTypes::dining;
        header.tableId = chosen->table.id;
        header.guests = guests;
    });
    // A merge is offered only after the header change succeeded and when the cart has a ticket. If
    // one results, the cart goes on with the merged ticket.
    if (!moved || !session->cart().ticket())
        co_return;
    if (const std::optional<TicketsObject> merged = co_await offerMerge(chosen->table.id))
        session->cart().switchTo(merged->ticketId);
}

} // namespace

Task<> editKitchenNote(OrderSession* session)
{
    // A copy, because the selection and the cart may change while the dialog is open. A line must
    // be selected when this is called.
    const OrderModel line = *session->cart().selected();
    const auto note = co_await WindowOrderPrompts().askKitchenNote(
        line.menu.name, {line.kitchenNote.value_or(""), line.notePrice.value_or(0)});
    if (note)
        session->cart().setNote(*line.id, *note);
}

Task<> discountLine(OrderSession* session)
{
    const OrderModel line = *session->cart().selected();
    // Permission comes before the dialog, so a refused PIN ends the command with nothing entered.
    if (!co_await UiUtil::validateLockScreenPin({.permission = permissions::discount}))
        co_return;
    const std::optional<DiscountEntry> entry =
        co_await navigator().show<DiscountDialog>(line.get(), line.rateOfDiscount.value_or(0));
    if (entry)
        session->actions().discountLine(*line.id, entry->discount);
}

Task<> changePrice(OrderSession* session)
{
    // The id is kept across both waits, so the price goes to the line that was selected at the
    // start.
    const QString lineId = *session->cart().selected()->id;
    if (!co_await UiUtil::validateLockScreenPin({.permission = permissions::changePrice}))
        co_return;
    if (const std::optional<double> price = co_await session->entry().askPrice())
        session->actions().changePrice(lineId, *price);
}

Task<> changeSeating(OrderSession* session)
{
    const QString current = session->cart().header().orderType;
    const QStringList types = Config::getOrderTypes();
    // When the current type is not among those offered, indexOf() gives -1 and so no row of the
    // list matches it.
    ui::Choices choices{.title = "Order Type", .current = static_cast<int>(types.indexOf(current))};
    for (const QString& type : types) {
        choices.rows.push_back(orderTypeRow(type));
        // Choosing dining again is meaningful for a dining order, as it leads to another table;
        // the row says so.
        if (type == current && type == orderTypes::dining)
            choices.rows.back().value = "Change Table";
    }
    const std::optional<int> index = co_await ui::choose(choices);
    if (!index)
        co_return;
    // Dining goes through the table selector even when it is the current type. Another type is
    // applied only if it differs, and gives up the table.
    if (types[*index] == orderTypes::dining) {
        co_await moveToTable(session);
    } else if (types[*index] != current) {
        session->actions().changeHeader([&](OrderHeader& header) {
            header.orderType = types[*index];
            header.tableId.reset();
        });
    }
}

Task<> changeGuests(OrderSession* session)
{
    if (const std::optional<int> guests = co_await navigator().show<SeatCount>())
        session->actions().changeHeader([&](OrderHeader& header) { header.guests = guests; });
}

Task<> pickCustomer(OrderSession* session)
{
    const OrderHeader current = session->cart().header();
    const std::optional<CustomerObject> customer = co_await navigator().push(
        PickCustomerRoute{.customerId = current.customerId, .orderType = current.orderType});
    if (customer)
        session->actions().changeHeader(
            [&](OrderHeader& header) { header.customerId = customer->customerId; });
}

Task<> editTicketNote(OrderSession* session)
{
    const std::optional<KitchenNote> note = co_await navigator().show<NoteDialog>(
        NoteRequest{.title = "Ticket note", .start = {session->cart().header().note}});
    if (note)
        session->actions().changeHeader([&](OrderHeader& header) { header.note = note->text; });
}

Task<> choosePriceTag(OrderSession* session)
{
    const auto tags = Registry::find<DatabaseController>().menu().getPriceTags();
    // Row 0 stands for no tag, which puts every tag one row below its place in the list.
    ui::Choices choices{.title = "Price Tag", .rows = {{.title = "Standard prices"}}, .current = 0};
    for (const PriceTagObject& tag : tags) {
        // The size before the row is added is the index that row will get: the first tag finds one
        // row present and becomes row 1.
        if (tag.id == session->cart().prices().tagId())
            choices.current = static_cast<int>(choices.rows.size());
        choices.rows.push_back({.title = tag.tagName});
    }
    // Takes the extra first row off again: row 2 is tags[1], and row 0 clears the tag.
    if (const std::optional<int> index = co_await ui::choose(choices))
        session->cart().setPriceTag(*index == 0 ? std::nullopt
                                                : std::optional(tags[*index - 1].id));
}

ui::RowText orderTypeRow(const QString& orderType)
{
    // The replacement works in place, so it is done on a copy of the type.
    ui::RowText row{.title = capitalisedWords(QString(orderType).replace('_', ' ')),
                    .icon = Icon::ShoppingBag,
                    .valueTone = ui::Tone::AccentText};
    for (const auto& [type, icon] : orderTypeIcons) {
        if (orderType == type)
            row.icon = icon;
    }
    return row;
}

} // namespace vanu::orderCommands
