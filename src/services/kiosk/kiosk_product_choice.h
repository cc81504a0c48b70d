// The kiosk's product page without its window: a product's size, quantity and modifiers, written
// on the product record itself.
#pragma once

#include "model/combo_group_object.h"
#include "model/modifier_group.h"
#include "model/product_object.h"

namespace vanu {

class DatabaseController;

/// One group of a combo being built, with the products picked for it.
struct ComboGroupCart {
    ComboGroupObject comboGroupObject;
    /// Each with its `kioskQuantity` and, when it was set up on the product page, its size and
    /// modifiers.
    std::vector<ProductObject> picks;

    [[nodiscard]] int units() const;
};

/// The units picked of a modifier category: the counts of the product's choices in it.
[[nodiscard]] int unitsOf(const ProductObject& product, qint64 modicatId);
[[nodiscard]] int countOf(const ProductObject& product, qint64 modifierId);

/// One more unit of the modifier, under the limits of its stored category (when there is one).
/// A category's units beyond its maximum for the quantity push out its earliest ones.
void addMod(ProductObject& product, const ModifiersObject& modifier,
            const ModifierCategoryObject& group,
            const std::optional<ModifierCategoryObject>& stored);
/// One unit less; the choice leaves at 0.
void removeMod(ProductObject& product, qint64 modifierId);
/// One unit of the product less, with that unit's share of each modifier where every unit had
/// the same. A quantity of 1 leaves 0.
void takeOneUnit(ProductObject& product);

/// The product page's total: its size's price or sale price for each unit, and the modifiers.
[[nodiscard]] double productPageTotal(const ProductObject& product);
/// Its unit price: the chosen size's, else the sale price.
[[nodiscard]] double shownPrice(const ProductObject& product);

class KioskProductChoice {
public:
    /// `editing` is a cart line's change, whose size and choices stay. `group` is set when the
    /// product is being picked for a combo.
    KioskProductChoice(DatabaseController& db, ProductObject product, bool editing = false,
                       std::optional<ComboGroupCart> group = {});

    /// Loads the sizes and groups, and picks the preselected modifiers of a new line.
    void load();

    [[nodiscard]] const ProductObject& product() const { return m_product; }
    [[nodiscard]] bool isEditing() const { return m_editing; }
    [[nodiscard]] bool isForCombo() const { return m_group.has_value(); }
    [[nodiscard]] const std::vector<SizesObject>& sizes() const { return m_sizes; }
    /// The groups that the page shows, in position order.
    [[nodiscard]] const std::vector<ModifierGroup>& groups() const { return m_groups; }
    /// Whether the modifier is offered with the chosen size.
    [[nodiscard]] bool isOffered(const ModifiersObject& modifier) const;

    /// Empties the choices and loads the groups of the new size.
    void chooseSize(qint64 sizeId);
    void addMod(const ModifiersObject& modifier, const ModifierCategoryObject& group);
    void removeMod(qint64 modifierId);
    /// Folds or unfolds a group. A mandatory one always shows its modifiers.
    void toggleGroup(qint64 modicatId);
    /// Closes every group, for the "Customise" step.
    void foldAll();

    /// Refused with "Maximum product reached" where a combo group has no room for another.
    [[nodiscard]] std::optional<QString> increase();
    void decrease();

    [[nodiscard]] double total() const { return productPageTotal(m_product); }
    /// The message of the first group shown that is outside its limits.
    [[nodiscard]] std::optional<QString> problem() const;

private:
    void loadGroups();
    void preselect();

    DatabaseController& m_db;
    ProductObject m_product;
    bool m_editing;
    std::optional<ComboGroupCart> m_group;
    std::vector<SizesObject> m_sizes;
    std::vector<ModifierGroup> m_groups;
};

} // namespace vanu
