// The list of combos, by heading and search text. It fills the menu's place and is no overlay.
#pragma once

#include "model/combo_object.h"
#include "model/order_model.h"
#include "ui/action.h"

#include <QWidget>

namespace vanu {

class TileGrid;

class ComboSelectionDialog : public QWidget {
public:
    /// `addLines` gets the lines of a tapped combo with its defaults, when there are any.
    ComboSelectionDialog(ui::Handler<std::vector<OrderModel>> addLines,
                         ui::Handler<ComboObject> customise);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] QWidget* makeTabs();
    void list(std::optional<qint64> groupingId);
    void quickAdd(const ComboObject& combo);

    ui::Handler<std::vector<OrderModel>> m_addLines;
    ui::Handler<ComboObject> m_customise;
    QString m_searchText;
    /// None until a tab is tapped, so that a search covers every heading.
    std::optional<qint64> m_groupingId;
    std::vector<ComboObject> m_combos;
    TileGrid* m_grid;
};

} // namespace vanu
