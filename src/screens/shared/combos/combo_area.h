// What stands in the menu's place in combo mode: the list of combos, or the choices of one.
#pragma once

#include "services/promotions/combo_builder.h"
#include "ui/action.h"

#include <QWidget>

#include <map>

namespace vanu {

/// Lives as long as the cart does, since it keeps the choices of the combos that it has made.
class ComboArea : public QWidget {
public:
    /// `made` gets at least one line. It puts them in the cart and leaves combo mode.
    explicit ComboArea(ui::Handler<ComboLines> made);

    /// For entering combo mode. An edit that was left unfinished is forgotten.
    void showChooser();
    /// Opens the combo of a cart line. False, after saying so, when the line is of none.
    [[nodiscard]] bool edit(const OrderModel& line);

private:
    void customise(ComboBuilder builder, const std::optional<QString>& editedBatch);
    void display(QWidget* content);

    ui::Handler<ComboLines> m_made;
    std::map<QString, ComboChoices> m_choicesByBatch;
};

} // namespace vanu
