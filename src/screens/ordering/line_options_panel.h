// The size and modifiers of the selected unsent line, shown in the place of the menu.
#pragma once

#include "model/modifier_group.h"
#include "model/order_model.h"
#include "ui/action.h"

#include <QWidget>

#include <functional>

class QBoxLayout;

namespace vanu {

namespace ui {
class Label;
class ScrollArea;
} // namespace ui
class Cart;

class LineOptionsPanel : public QWidget {
public:
    struct Actions {
        ui::Action changePrice;
        ui::Action done;
    };

    LineOptionsPanel(Cart& cart, Actions actions);

    void open(const OrderModel& line);
    /// Builds the choices anew only when they may differ from those that are showing.
    void follow(const OrderModel& line);

private:
    void showChosen(const OrderModel& line);
    void addSizes(const OrderModel& line);
    void addGroup(const ModifierGroup& group);
    [[nodiscard]] QWidget* tileFor(const ModifierCategoryObject& group,
                                   const ModifiersObject& modifier);
    void addSection(const QString& title, QWidget* rule, std::vector<QWidget*> tiles);

    Cart& m_cart;
    ui::Label* m_title;
    QBoxLayout* m_sections;
    ui::ScrollArea* m_scroller;
    QString m_lineId;
    std::optional<qint64> m_sizeId;
    std::optional<QString> m_promoId;
    int m_columns = 0;
    /// Each brings one control up to date with the line.
    std::vector<std::function<void(const OrderModel&)>> m_updates;
};

} // namespace vanu
