// What goes on a product's shelf label, how many to print and where; and its price, corrected.
#pragma once

#include "services/catalogue/label_print_controller.h"
#include "ui/dialog.h"

namespace vanu {

namespace ui {
class TextField;
class Toggle;
} // namespace ui

class ProductInfoDialog : public ui::Dialog {
public:
    ProductInfoDialog(ProductObject product, LabelPrintController& controller);

    static inline const QStringList units{"Liter", "Milliliter", "Bottle", "Pieces",
                                          "Kg",    "Gram",       "Pack",   "Each"};

private:
    void closed() override;
    /// Stores a changed price once, not at every keystroke, so that erasing it sells nothing at 1.
    void commitPrice();
    [[nodiscard]] Task<> print();

    ProductObject m_product;
    LabelPrintController& m_controller;
    QString m_unit = units.front();
    ui::TextField* m_price;
    ui::TextField* m_copies;
    ui::Toggle* m_printName;
    ui::Toggle* m_printPrice;
    ui::Toggle* m_printBarcode;
    ui::Toggle* m_viaReceiptPrinter;
};

} // namespace vanu
