// Takes a tapped or scanned product through its questions and into the cart.
#pragma once

#include "base/prompts.h"
#include "services/ordering/cart.h"

namespace vanu {

/// What a shop scale prints on a weighed pack.
struct ScaleLabel {
    QString code;
    double price = 0;

    /// Thirteen digits: "2", any digit, five of the code, five of the price in cents, and a check.
    [[nodiscard]] static std::optional<ScaleLabel> read(const QString& barcode);
};

/// The product behind a barcode, and its price when a scale label states one.
struct ScannedProduct {
    ProductObject product;
    double labelPrice = 0;
};

class ItemEntry {
public:
    ItemEntry(DatabaseController& db, Cart& cart, Prompts& prompts, OrderPrompts& orderPrompts);

    /// Asks for the size, price, weight or quantity, and note, as far as the product needs them.
    /// Gives the line's id, or nothing when a question was dismissed or badly answered.
    [[nodiscard]] Task<std::optional<QString>> enter(ProductObject product, double labelPrice = 0);
    [[nodiscard]] std::optional<ScannedProduct> lookUp(const QString& barcode) const;

    // Each gives nothing when it is dismissed or, after saying so, when it cannot be read.
    [[nodiscard]] Task<std::optional<double>> askPrice();
    [[nodiscard]] Task<std::optional<double>> askQuantity(QString product, QString start = {});

private:
    [[nodiscard]] std::optional<ProductObject> liveProduct(const QString& code) const;
    [[nodiscard]] Task<bool> askAmounts(ProductObject product, ItemChoice* choice);
    [[nodiscard]] Task<std::optional<double>> weigh();

    DatabaseController& m_db;
    Cart& m_cart;
    Prompts& m_prompts;
    OrderPrompts& m_orderPrompts;
};

} // namespace vanu
