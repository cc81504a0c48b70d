// A product of the menu, under the back office's id.
#pragma once

#include "model/modifiers_object.h"
#include "model/record.h"
#include "model/sizes_object.h"

namespace vanu {

/// What the flags of products and categories hold for "yes".
inline constexpr int menuFlagSet = 2;

struct ProductObject {
    qint64 id = 0;
    /// The `catId` of its category.
    std::optional<qint64> categoryId;
    /// The `subId` of its sub-category.
    std::optional<qint64> subcategoryId;
    std::optional<qint64> userId;
    QString name;
    std::optional<QString> shortName;
    std::optional<QString> description;
    double salePrice = 0;
    std::optional<QString> photo;
    std::optional<QString> color;
    std::optional<QString> vatId;
    /// Its barcode.
    std::optional<QString> code;
    std::optional<QString> tags;
    std::optional<QString> banner;
    std::optional<int> show_only;
    std::optional<int> askprice;
    std::optional<int> askqty;
    std::optional<int> kitchennote;
    std::optional<int> weight;
    std::optional<int> discountable;
    double cost = 0;
    std::optional<int> isDelete;
    QDateTime createdAt;
    QDateTime updatedAt;
    std::optional<int> isInventory;
    qint64 position = 0;
    int is_inactive = 0;
    /// No boolean: its readers tell 0, 1 and 2 apart.
    int isHidden = 0;
    int is_sync = 1;
    QString inactive_reason;
    qint64 revision = 0;

    // A kiosk customer's choice while the product is being configured. Never stored or sent.
    int kioskQuantity = 0;
    std::vector<ModifiersObject> kioskModifiers;
    std::optional<SizesObject> kioskSize;

    [[nodiscard]] bool asksPrice() const { return askprice == menuFlagSet; }
    [[nodiscard]] bool asksQuantity() const { return askqty == menuFlagSet; }
    [[nodiscard]] bool asksKitchenNote() const { return kitchennote == menuFlagSet; }
    [[nodiscard]] bool isWeighed() const { return weight == menuFlagSet; }
    /// A copy that asks for neither a quantity nor a weight, without a kiosk choice.
    [[nodiscard]] ProductObject withoutQuantityQuestions() const;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
