// The kiosk's combo builder without its window: it walks through the combo's groups, fills those
// that leave no choice, and holds the customer's picks within each group's limits.
#pragma once

#include "model/category_object.h"
#include "model/combo_object.h"
#include "services/kiosk/kiosk_product_choice.h"

#include <variant>

namespace vanu {

class DatabaseController;

class KioskComboBuilder {
public:
    /// What the page must do after a step.
    enum class Next {
        /// Let the customer pick on the current group's page.
        Wait,
        /// "Would you like to add optional ..." for the current group.
        AskOptional,
        /// "Would you like to complete your selection ?"
        AskComplete,
        /// Run the final check, as "Add To Cart" does.
        Validate,
    };

    /// A product that a group offers.
    struct Option {
        ProductObject product;
        double extraPrice = 0;
        /// Sold out for now: shown, but takes no taps.
        bool soldOut = false;
    };

    struct Shortfall {
        int groupIndex = 0;
        QString message;
    };

    KioskComboBuilder(DatabaseController& db, ComboObject combo, bool editing = false);

    [[nodiscard]] const ComboObject& combo() const { return m_combo; }
    [[nodiscard]] bool isEditing() const { return m_editing; }
    [[nodiscard]] const std::vector<ComboGroupCart>& groups() const { return m_groups; }
    [[nodiscard]] int current() const { return m_current; }
    /// The furthest group reached, up to which the tabs lead.
    [[nodiscard]] int reached() const { return m_reached; }
    [[nodiscard]] bool isLast() const { return m_current + 1 >= std::ssize(m_groups); }

    /// The automatic steps from the current group on: fills a group with a single product that
    /// needs no choice, and moves on until a group needs the customer.
    [[nodiscard]] Next walk();
    /// "No" to the optional group: moves on, or ends at the last group.
    [[nodiscard]] Next skipOptional();

    /// Whether picking the product must go through the product page first.
    [[nodiscard]] bool needsProductPage(const ProductObject& product,
                                        bool bypassModification) const;
    /// A product picked for the current group, as it came from its tile or from the product page.
    /// Gives the refusal, or what to do next.
    [[nodiscard]] std::variant<QString, Next> pick(ProductObject product);
    /// Takes one unit off the current group's pick at that place, with its modifiers' share of
    /// it; the pick leaves at 0, and its modifiers with it.
    void removeOne(int pickIndex);
    [[nodiscard]] int unitsOf(qint64 productId) const;

    /// A tab of a group already reached.
    bool selectGroup(int index);

    /// The group's products, without the hidden ones, and without those of other categories while
    /// a category filter is set and the group offers more than one category.
    [[nodiscard]] std::vector<Option> optionsOf(int groupIndex) const;
    /// The categories of the group's products, in menu order.
    [[nodiscard]] std::vector<CategoryObject> categoriesOf(int groupIndex) const;
    [[nodiscard]] std::optional<qint64> categoryFilter() const { return m_categoryFilter; }
    void setCategoryFilter(std::optional<qint64> catId) { m_categoryFilter = catId; }
    /// "Choose Your Choice of ..." until there are picks, then what remains to be picked.
    [[nodiscard]] QString heading(int groupIndex) const;

    /// The first group below its minimum, which becomes the current one.
    [[nodiscard]] std::optional<Shortfall> shortfall();

private:
    void moveTo(int index);
    /// Shown in a group: neither hidden nor deleted, though it may be sold out.
    [[nodiscard]] static bool isOffered(const ProductObject& product);
    /// The group's products that are shown.
    [[nodiscard]] std::vector<ProductObject> productsOf(int groupIndex) const;
    [[nodiscard]] bool hasModifierGroups(const ProductObject& product) const;

    DatabaseController& m_db;
    ComboObject m_combo;
    bool m_editing;
    std::vector<ComboGroupCart> m_groups;
    int m_current = 0;
    int m_reached = 0;
    std::optional<qint64> m_categoryFilter;
};

/// Whether the record's flag says hidden or switched off. Any value but 0 does.
[[nodiscard]] inline bool isSet(int flag)
{
    return flag != 0;
}

/// A product switched off, by the terminal's own switch (1) or by the back office (2), is not to be
/// had for now: the kiosk's menu and combos show it dimmed, and it takes no taps.
[[nodiscard]] inline bool isSoldOut(int inactive)
{
    return isSet(inactive);
}

} // namespace vanu
