/*
 * Composes the kitchen printouts by calling `KitchenBlocks` and `KitchenLines` on one generator.
 * Both write straight to it, so the order of the calls is the order on paper. The ticket's type
 * decides which online blocks appear and whether the customer's address is shown. Each layout ends
 * a printout with `foot`, which cuts the paper, and returns the generator's bytes.
 */
#include "services/printing/kitchen_receipt.h"

#include "base/text_form.h"
#include "model/order_type.h"
#include "services/printing/kitchen_blocks.h"
#include "services/printing/kitchen_lines.h"
#include "services/printing/print_prefs.h"
#include "services/printing/printer_commands.h"

namespace vanu {
namespace {

constexpr int narrowColumnGap = 1;
// Passed to `foot` by the slips only; the two full tickets leave the logo's height unset.
constexpr int slipLogoHeight = 25;

QString spelledOut(QString orderType)
{
    // The parameter is a copy, so replacing in place leaves the ticket's type alone. "some_type"
    // becomes "some type", which the callers then put in their own letter case.
    return orderType.replace('_', ' ');
}

bool isOnlineCollection(const QString& orderType)
{
    // The customer fetches these orders, so the layouts that ask this leave out the address.
    return orderType == orderTypes::onlineTakeAway || orderType == orderTypes::onlinePickup;
}

bool isTimedOnlineOrder(const QString& orderType)
{
    return orderType == orderTypes::onlineDelivery || isOnlineCollection(orderType);
}

} // namespace

QByteArray KitchenReceipt::getKitchenReceipt(const PrinterObject& printer,
                                             const PreparedTicket& order, bool reprint)
{
    const QString& type = order.ticket.ticketType;
    const bool online = isTimedOnlineOrder(type);
    escpos::Generator printout = newPrintout(narrowColumnGap);
    const KitchenBlocks blocks(printout, printer, order);

    blocks.head();
    blocks.pager();
    blocks.shortId();
    if (reprint)
        blocks.reprintBanner();
    // An offline ticket names its type here, above the payment status. An online one names it
    // below that status, directly over the details of the online order.
    if (!online)
        blocks.orderType("DINE IN : ", spelledOut(type).toUpper());
    if (Pref::get(prefs::paymentStatusInKitchenPrint))
        blocks.paymentStatus();
    if (online) {
        blocks.departmentLine(Utils::firstCharacterUpper(spelledOut(type)));
        blocks.onlineOrder();
    }
    blocks.readyTime();
    blocks.priceTag();
    // The address is dropped for online collections and for an ordinary pickup as well.
    blocks.customer({.withAddress = !isOnlineCollection(type) && type != orderTypes::pickup});
    blocks.particulars();

    const KitchenLines lines(printout, printer);
    // Both forms take the lines by value, so their sorting does not disturb `order`, which the
    // blocks below still refer to.
    if (Pref::get(prefs::groupCategory))
        lines.grouped(order.lines);
    else
        lines.listed(order.lines);

    blocks.itemCount(KitchenBlocks::tall);
    blocks.foot();
    return printout.bytes();
}

QByteArray KitchenReceipt::getKitchenBillReceipt(const PrinterObject& printer,
                                                 const PreparedTicket& order, bool reprint)
{
    const QString& type = order.ticket.ticketType;
    const bool online = isTimedOnlineOrder(type);
    escpos::Generator printout = newPrintout(narrowColumnGap);
    const KitchenBlocks blocks(printout, printer, order);

    blocks.head();
    blocks.shortId();
    if (reprint)
        blocks.reprintBanner();
    if (online)
        blocks.departmentLine(Utils::firstCharacterUpper(spelledOut(type)));
    else
        blocks.orderType("DINING : ", camelCase(type));
    if (Pref::get(prefs::paymentStatusInKitchenPrint))
        blocks.paymentStatus();
    if (online)
        blocks.onlineOrder();
    blocks.readyTime();
    blocks.priceTag();
    blocks.customer({.withAddress = !isOnlineCollection(type), .prominent = false});
    blocks.particulars();

    // `priced` does not sort, so the bill keeps the order of the ticket whatever the category
    // settings say.
    KitchenLines(printout, printer).priced(order.lines);

    blocks.itemCount(itemSize(printer));
    blocks.prices({.label = 5, .amount = 5});
    blocks.foot();
    return printout.bytes();
}

QByteArray KitchenReceipt::groupedReceipt(const PrinterObject& printer, const PreparedTicket& order,
                                          bool reprint)
{
    const QString& type = order.ticket.ticketType;
    // Read once, so that the line's amount and the price block agree on every slip.
    const bool withPrices = Pref::get(prefs::kitchenPrintPrices);
    // The printer keeps its style across a cut, so all slips share the generator that knows it.
    escpos::Generator printout = newPrintout();
    const KitchenBlocks blocks(printout, printer, order);

    for (const PreparedLine& line : order.lines) {
        // This has to come before `head`, or a hidden void line would still produce a slip with
        // everything but its product.
        if (!KitchenLines::isPrinted(line))
            continue;
        blocks.head();
        blocks.shortId();
        if (type == orderTypes::onlineDelivery || type == orderTypes::onlineTakeAway
            || type == orderTypes::onlineOrderNew)
            blocks.onlineSummary();
        if (reprint)
            blocks.reprintBanner();
        blocks.orderType("DINING : ", capitalisedWords(type));
        blocks.priceTag();
        blocks.customer({});
        blocks.particulars();

        KitchenLines(printout, printer).single(line, withPrices);

        // `blocks` knows the whole order and not the current line, so the count and the prices
        // below are the same on each slip.
        blocks.itemCount(KitchenBlocks::tall);
        if (withPrices)
            blocks.prices({.label = 4, .amount = 3});
        blocks.foot(slipLogoHeight);
    }
    return printout.bytes();
}

} // namespace vanu
