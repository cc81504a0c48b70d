// Offers the combos of a tapped product as an upgrade.
#pragma once

#include "model/combo_object.h"
#include "model/products_combo_object.h"
#include "services/kiosk/kiosk_product_choice.h"
#include "ui/dialog.h"

namespace vanu {

/// A combo chosen in the offer, with what was built in the combo builder.
struct ComboBundleResult {
    ComboObject combo;
    std::vector<ComboGroupCart> groupCarts;
};

class KioskGrid;

/// Nothing for "No Thanks", and also when the builder was left without a combo.
class ComboDialog : public ui::DialogOf<std::optional<ComboBundleResult>> {
public:
    explicit ComboDialog(std::vector<ProductsComboObject> mappings);

private:
    Task<> chosen(ComboObject combo);

    std::vector<std::optional<ComboObject>> m_combos;
    KioskGrid* m_grid;
};

} // namespace vanu
