/*
 * Turns stored order lines into cart lines, and cart lines and tickets into JSON. fromStored
 * builds on pricedFromStored and adds the product and price tag; a ticket's JSON is built from
 * that of its list of lines, and the list's from that of each line. Done marks are kept apart, as
 * preferences under a key made from the line's id.
 */
#include "data/cart_line_access.h"

#include "data/database_controller.h"
#include "model/combo_object.h"
#include "store/pref.h"

namespace vanu {
namespace {

// A line can arrive from a peer before its product has come down. It must still be charged,
// printed, voided and moved.
ProductObject standInProduct(const OrderObject& line)
{
    // The price is the line's own tempRate, and product 12 is named "Product 12".
    return {.id = line.productId,
            .name = "Product " + QString::number(line.productId),
            .salePrice = line.tempRate};
}

ModifierModel cartModifier(const OrderModifierObject& stored)
{
    return {.id = stored.modifierId,
            .quantity = stored.modifierCount,
            .name = stored.modifier,
            .price = stored.price,
            .ordermodifierId = stored.ordermodifierId};
}

} // namespace

OrderModel CartLineAccess::fromStored(const OrderObject& stored) const
{
    OrderModel line = pricedFromStored(stored);
    std::optional<ProductObject> product = m_db.menu().getFoodById(stored.productId);
    line.menu = product ? *std::move(product) : standInProduct(stored);
    line.tag = m_db.menu().priceTag(stored.tagId);
    return line;
}

// menu and tag stay at their defaults, so a line from here will not do for getCategory or
// getSubCategoryById, which read their ids from menu.
OrderModel CartLineAccess::pricedFromStored(const OrderObject& stored) const
{
    OrderModel line{
        .id = stored.orderId,
        .count = stored.productCount,
        .voidItem = stored.voidItem,
        .batch = stored.batch,
        .voidReason = stored.voidReason,
        .kitchenNote = stored.kitchenNote,
        .notePrice = stored.notePrice,
        .rateOfDiscount = stored.rateOfDiscount,
        .tempRate = stored.tempRate,
        .sizeId = stored.sizeId,
        .size = stored.size,
        .printKot = stored.kotPrint,
        .paidCount = stored.paidcount,
        .refund = stored.refund.value_or(0),
        .createBy = stored.createBy,
        .promoId = stored.promoId,
        .comboId = stored.comboId,
        .comboBatch = stored.comboBatchId,
    };
    // Modifiers carry prices of their own, so they are loaded even though the product is left out.
    for (const OrderModifierObject& modifier : m_db.lines().getModifiersOf(stored.orderId))
        line.modifiers.push_back(cartModifier(modifier));
    return line;
}

std::optional<CategoryObject> CartLineAccess::getCategory(const OrderModel& line) const
{
    return m_db.box<CategoryObject>().findBy(&CategoryObject::catId, line.menu.categoryId);
}

std::optional<SubCategoryObject> CartLineAccess::getSubCategoryById(const OrderModel& line) const
{
    return m_db.box<SubCategoryObject>().findBy(&SubCategoryObject::subId, line.menu.subcategoryId);
}

bool CartLineAccess::isCompleted(const OrderModel& line)
{
    // A line without an id has no key to look under and counts as not done.
    return line.id && Pref::getPrefBool(doneMarkKey(*line.id));
}

QString CartLineAccess::doneMarkKey(const QString& lineId)
{
    // Reading and removal share this key; with another suffix, marks already kept would no longer
    // be found.
    return lineId + "ORDER_ID";
}

void CartLineAccess::removeDoneMarks(const QStringList& lineIds)
{
    std::vector<PrefChange> removals;
    removals.reserve(lineIds.size());
    for (const QString& lineId : lineIds)
        removals.emplace_back(doneMarkKey(lineId), std::nullopt);
    Pref::setAll(removals);
}

Json CartLineAccess::toJson(const OrderModel& line) const
{
    const std::optional<ComboObject> combo = m_db.offers().comboCoreSingle(line.comboId);
    return line.toJson(combo ? std::optional(combo->comboName) : std::nullopt);
}

Json CartLineAccess::toJson(const std::vector<OrderModel>& lines) const
{
    // Starts as an array because a default Json is null: no lines give [] and not null.
    Json list = Json::array();
    for (const OrderModel& line : lines)
        list.push_back(toJson(line));
    return list;
}

Json CartLineAccess::toJsonN(const TicketsObject& ticket) const
{
    Json form = vanu::toJson(ticket);
    // trainingMode stays out of the result; the other two are written again below from the
    // ticket's own fields.
    for (const char* key : {"readKds", "writeKds", "trainingMode"})
        form.erase(key);
    form["orders"] = toJson(ticket.orders);
    form["readKds"] = ticket.readKds;
    form["writeKds"] = ticket.writeKds;
    form["customer_name"] = ticket.customerName;
    return form;
}

} // namespace vanu
