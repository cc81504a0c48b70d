// Picks the products of one combo, with a tab for each of its groups.
#pragma once

#include "services/promotions/combo_builder.h"
#include "ui/action.h"

#include <QWidget>

namespace vanu {

class QuantityStepper;
class TileGrid;

class ComboCustomisation : public QWidget {
public:
    /// `added` gets the lines of picks that keep to their limits, when there are any.
    using Added = ui::Handler<std::vector<OrderModel>, ComboChoices>;

    ComboCustomisation(ComboBuilder builder, Added added, ui::Action closed);

private:
    [[nodiscard]] QWidget* makeTabs();
    void showGroup(const ComboGroupObject& group);
    void setCount(qint64 productId, int count);
    void showCounts();
    void add();

    ComboBuilder m_builder;
    Added m_added;
    ComboGroupObject m_group;
    std::vector<ComboBuilder::Option> m_options;
    std::vector<QuantityStepper*> m_steppers;
    TileGrid* m_grid;
};

} // namespace vanu
