// The kiosk page on which a customer sets up one product: its size, quantity and modifiers.
#pragma once

#include "services/kiosk/kiosk_product_choice.h"
#include "ui/page.h"

namespace vanu {

namespace ui {
class Label;
}

/// Gives the product with its choices once they pass the checks.
class KioskProductDetail : public ui::PageOf<ProductObject> {
public:
    /// `editing` for a cart line's change; `group` when the product is picked for a combo.
    explicit KioskProductDetail(ProductObject product, bool editing = false,
                                std::optional<ComboGroupCart> group = {});

protected:
    void opened() override;

private:
    void showChoices();
    QWidget* sizesRow();
    QWidget* groupSection(const ModifierGroup& group);
    QWidget* modifierTile(const ModifiersObject& modifier, const ModifierCategoryObject& group);
    Task<> increase();
    Task<> confirm();

    KioskProductChoice m_choice;
    bool m_customising = false;
    ui::Label* m_quantity;
    ui::Label* m_price;
    ui::Label* m_total;
    QWidget* m_choices;
};

} // namespace vanu
