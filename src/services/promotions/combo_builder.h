// The products picked for one combo, group by group, and the limits that they must keep to.
#pragma once

#include "model/combo_group_object.h"
#include "services/promotions/combo_helper.h"

#include <map>

namespace vanu {

class DatabaseController;

/// By group id.
using ComboChoices = std::map<qint64, ComboPicks>;

class ComboBuilder {
public:
    /// What a group offers.
    struct Option {
        ProductObject product;
        double extraPrice = 0;
    };

    /// Starts from the choices of a combo that is being edited, or else from the defaults.
    ComboBuilder(DatabaseController& db, ComboObject combo,
                 std::optional<ComboChoices> choices = {});

    /// The combo with its defaults, whatever the limits say. Nothing when one of them is hidden or
    /// excluded, so that staff must choose.
    [[nodiscard]] static std::optional<std::vector<OrderModel>> quickAdd(DatabaseController& db,
                                                                         const ComboObject& combo);

    [[nodiscard]] const ComboObject& combo() const { return m_combo; }
    [[nodiscard]] const std::vector<ComboGroupObject>& groups() const { return m_groups; }
    [[nodiscard]] const ComboChoices& choices() const { return m_choices; }
    [[nodiscard]] std::vector<Option> optionsOf(const ComboGroupObject& group) const;
    /// A message for each group that had nothing to offer when the defaults were taken.
    [[nodiscard]] const QStringList& shortages() const { return m_shortages; }

    [[nodiscard]] int count(const ComboGroupObject& group, qint64 productId) const;
    /// Units beyond the group's maximum push out those of the products that were picked first.
    void setCount(const ComboGroupObject& group, qint64 productId, int count);

    /// The message for the first group that is outside its limits.
    [[nodiscard]] std::optional<QString> objection() const;
    [[nodiscard]] std::vector<OrderModel> lines() const;

private:
    void pickDefaults();
    [[nodiscard]] ComboPicks picksOf(const ComboGroupObject& group) const;

    DatabaseController& m_db;
    ComboObject m_combo;
    std::vector<ComboGroupObject> m_groups;
    ComboChoices m_choices;
    QStringList m_shortages;
    bool m_hasAllDefaults = true;
};

} // namespace vanu
