// What products cost under one price tag, or under none.
#pragma once

#include "model/menu_product.h"
#include "model/order_model.h"

namespace vanu {

class DatabaseController;

class PriceList {
public:
    /// A tag that is not stored, or is deleted, counts as none.
    PriceList(DatabaseController& db, std::optional<qint64> tagId);

    /// The tag that the shop has set for orders of that type.
    [[nodiscard]] static std::optional<qint64> defaultTagId(const QString& orderType);

    [[nodiscard]] const std::optional<PriceTagObject>& tag() const { return m_tag; }
    [[nodiscard]] std::optional<qint64> tagId() const;

    /// Nothing for a product that asks for its price, has sizes or has no price under the tag.
    [[nodiscard]] std::optional<double> tagPrice(const ProductObject& product) const;
    [[nodiscard]] double priceOf(const ProductObject& product) const;
    /// For a tile: that price or, where there is none, the price of the cheapest size.
    [[nodiscard]] std::optional<double> shownPrice(const ProductObject& product) const;
    [[nodiscard]] std::optional<double> shownPrice(const MenuProduct& product) const;

    /// Gives the line its product's price on this list, and the tag when the price is the tag's.
    void price(OrderModel& line) const;

private:
    [[nodiscard]] std::optional<double> tagPrice(qint64 productId, bool asksPrice) const;
    [[nodiscard]] std::optional<double> shownPrice(qint64 productId, double price) const;

    DatabaseController* m_db;
    std::optional<PriceTagObject> m_tag;
};

} // namespace vanu
