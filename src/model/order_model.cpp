/*
 * Turns a ticket line and its modifiers into JSON, with the line's own method calling the
 * modifier's for each entry.
 */
#include "model/order_model.h"

namespace vanu {

Json ModifierModel::toJson() const
{
    // `categoryId` and `ordermodifierId` are left out, so a reader of the JSON cannot tell the
    // group or the stored modifier.
    return {{"id", id}, {"quantity", quantity}, {"name", name}, {"price", price}};
}

Json OrderModel::toJson(const std::optional<QString>& comboName) const
{
    // Made an array at once, so that a line without modifiers gives an empty list and not null.
    Json modifierList = Json::array();
    for (const ModifierModel& modifier : modifiers)
        modifierList.push_back(modifier.toJson());
    const Json blank = "";
    // A missing tag, combo name or combined price becomes an empty string. `comboName` is ignored
    // unless the line has a non-empty `comboId`. `vanu::` is needed because a plain `toJson` would
    // find this member first.
    return {{"id", id},
            {"count", count},
            {"voidItem", voidItem},
            {"voidReason", voidReason},
            {"kitchenNote", kitchenNote},
            {"notePrice", notePrice},
            {"rateOfDiscount", rateOfDiscount},
            {"tempRate", tempRate},
            {"menu", vanu::toJson(menu)},
            {"size", size},
            {"paidcount", paidCount},
            {"tag", tag ? vanu::toJson(*tag) : blank},
            {"price_tag_name", tag ? Json(tag->tagName) : blank},
            {"promoId", promoId},
            {"combo_id", comboId},
            {"combo_name", isInCombo() ? Json(comboName) : blank},
            {"combo_batch_id", comboBatch.value_or(QString())},
            {"combo_combined_price", comboCombinedPrice ? Json(*comboCombinedPrice) : blank},
            {"modifiers", std::move(modifierList)}};
}

} // namespace vanu
