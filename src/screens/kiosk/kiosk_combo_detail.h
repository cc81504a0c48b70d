// The kiosk page on which a customer builds a combo, one group at a time.
#pragma once

#include "services/kiosk/kiosk_combo_builder.h"
#include "ui/page.h"

namespace vanu {

class KioskGrid;
namespace ui {
class Label;
}

/// Gives every group with its picks once each group has its minimum.
class KioskComboDetail : public ui::PageOf<std::vector<ComboGroupCart>> {
public:
    /// `editing` when the cart changes a combo that it holds.
    KioskComboDetail(ComboObject combo, bool editing);

protected:
    void opened() override;
    void arrange(bool portrait) override;

private:
    void showGroup();
    Task<> follow(KioskComboBuilder::Next next);
    Task<> picked(KioskComboBuilder::Option option);
    Task<> validate();

    KioskComboBuilder m_builder;
    std::vector<KioskComboBuilder::Option> m_options;
    QWidget* m_tabs;
    QWidget* m_chips;
    QWidget* m_picks;
    ui::Label* m_heading;
    KioskGrid* m_grid;
    /// The group that the grid shows; none before the first.
    int m_shownGroup = -1;
};

} // namespace vanu
