/*
 * Works out prices from an optional price tag, the product's sale price and its sizes. The private
 * tagPrice decides whether the tag applies, and the other price methods build on it and fall back
 * to the sale price. The tag itself is read once, in the constructor, while tagged prices and
 * sizes are read from the database when they are needed.
 */
#include "services/ordering/price_list.h"

#include "base/number_text.h"
#include "data/database_controller.h"
#include "store/pref.h"

#include <algorithm>

namespace vanu {

PriceList::PriceList(DatabaseController& db, std::optional<qint64> tagId)
    : m_db(&db), m_tag(db.menu().priceTag(tagId))
{
    // Clearing a deleted tag here lets the other methods test only whether m_tag is set.
    if (m_tag && m_tag->isDelete != 0)
        m_tag.reset();
}

std::optional<qint64> PriceList::defaultTagId(const QString& orderType)
{
    const std::optional<TextPref> categories = MenuAccess::categoryListPref(orderType);
    if (!categories)
        return std::nullopt;
    return parseInt64(Pref::getPref(QString("PRICETAG_DEFAULT") + categories->key, {}));
}

std::optional<qint64> PriceList::tagId() const
{
    return m_tag ? std::optional(m_tag->id) : std::nullopt;
}

std::optional<double> PriceList::tagPrice(const ProductObject& product) const
{
    return tagPrice(product.id, product.asksPrice());
}

std::optional<double> PriceList::tagPrice(qint64 productId, bool asksPrice) const
{
    if (!m_tag || asksPrice)
        return std::nullopt;
    const auto tagged = m_db->menu().getProductPriceTagByTagIdAndProductId(m_tag->id, productId);
    // A tagged price of 0 or less counts as no price, and a product with sizes never takes the
    // tag's price.
    if (!tagged || tagged->price <= 0 || !m_db->menu().getSizeByProduct(productId).empty())
        return std::nullopt;
    return tagged->price;
}

double PriceList::priceOf(const ProductObject& product) const
{
    return tagPrice(product).value_or(product.salePrice);
}

std::optional<double> PriceList::shownPrice(const ProductObject& product) const
{
    return shownPrice(product.id, priceOf(product));
}

std::optional<double> PriceList::shownPrice(const MenuProduct& product) const
{
    return shownPrice(product.id,
                      tagPrice(product.id, product.asksPrice()).value_or(product.salePrice));
}

std::optional<double> PriceList::shownPrice(qint64 productId, double price) const
{
    if (price > 0)
        return price;
    const std::vector<SizesObject> sizes = m_db->menu().getSizeByProduct(productId);
    if (sizes.empty())
        return std::nullopt;
    // With sizes at 4.50 and 6.00 and no price above 0, this gives 4.50.
    return std::ranges::min(sizes, {}, &SizesObject::sizeAmount).sizeAmount;
}

void PriceList::price(OrderModel& line) const
{
    const std::optional<double> tagged = tagPrice(line.menu);
    line.tempRate = tagged.value_or(line.menu.salePrice);
    // Also clears a tag the line had before, when the price is not the tag's.
    line.tag = tagged ? m_tag : std::nullopt;
}

} // namespace vanu
