/*
 * A product's price can be corrected here, and shelf labels printed from the parts that are
 * switched on. The dialog works on its own copy of the product; commitPrice() writes a changed
 * price to that copy and to the database on submit, before printing and on closing. print() checks
 * both entries first, then sends the copies one by one through the caller's controller, which must
 * outlive the dialog.
 */
#include "screens/label_print/product_info_dialog.h"

#include "base/number_text.h"
#include "base/registry.h"
#include "data/database_controller.h"
#include "model/entry_fields.h"
#include "ui/alert_box.h"
#include "ui/field.h"
#include "ui/label.h"

namespace vanu {

using namespace ui;

namespace {

QBoxLayout* labelled(const QString& caption, QWidget* control)
{
    return row({grow(label(caption), 2), grow(control, 8)});
}

// Sent yields an empty text, and print() asks for a message just for the other outcomes.
QString messageOf(LabelOutcome outcome)
{
    switch (outcome) {
    case LabelOutcome::NoPrinter:
        return "No printer available.";
    case LabelOutcome::InvalidBarcode:
        return "Invalid barcode";
    case LabelOutcome::Sent:
        break;
    }
    return {};
}

} // namespace

// The base is initialised first, so the title is copied from `product` before the move empties it.
// The body must therefore read m_product.
ProductInfoDialog::ProductInfoDialog(ProductObject product, LabelPrintController& controller)
    : Dialog({.title = product.name, .width = 560}),
      m_product(std::move(product)),
      m_controller(controller)
{
    m_price = new TextField({.hint = "Price", .text = decimalText(m_product.salePrice)});
    m_price->onSubmit([this] { commitPrice(); });
    m_printName = new Toggle(m_product.name, true);
    m_printPrice = new Toggle(decimalText(m_product.salePrice), true);
    // "null" is just the caption for a product without a code; the label takes m_product.code
    // itself.
    m_printBarcode = new Toggle(m_product.code.value_or("null"), false);
    m_viaReceiptPrinter = new Toggle("Print via Receipt printer", false);
    m_copies = new TextField({.hint = "No of copies", .text = "1"});
    // Index 0 matches the initial m_unit, units.front(), so the unit is right even if it is never
    // touched.
    auto* unit = new DropDown("unit", units, 0, [this](int index) { m_unit = units[index]; });

    addContent(labelled("Price", m_price));
    addContent(labelled("Name", m_printName));
    addContent(labelled("Price", m_printPrice));
    addContent(labelled("Barcode", m_printBarcode));
    addContent(labelled("Select unit", unit));
    addContent(m_viaReceiptPrinter);
    addContent(labelled("No of copies", m_copies));
    addButton({.text = "Print", .icon = Icon::Print, .style = ButtonStyle::Primary},
              [this] { return print(); });
}

void ProductInfoDialog::closed()
{
    commitPrice();
}

void ProductInfoDialog::commitPrice()
{
    // An unreadable entry or an unchanged price writes nothing. Once 3.00 has been stored on
    // submit, the call on closing finds it equal and stops here.
    const Entry price = readEntry(m_price->text(), entryFields::price);
    if (!price.ok() || *price == m_product.salePrice)
        return;
    m_product.salePrice = *price;
    Registry::find<DatabaseController>().menu().setProduct(m_product);
    m_printPrice->setText(decimalText(m_product.salePrice));
}

Task<> ProductInfoDialog::print()
{
    // Left empty, one copy is printed.
    const QString copiesText = m_copies->text().trimmed().isEmpty() ? "1" : m_copies->text();
    const Entry copies = readEntry(copiesText, entryFields::labelCopies);
    const Entry price = readEntry(m_price->text(), entryFields::price);
    // Checked before anything is stored or sent. If both entries are wrong, the price's problem is
    // the one shown.
    if (!price.ok() || !copies.ok()) {
        co_await utils::alertAlert(price.ok() ? copies.problem : price.problem);
        co_return;
    }
    // Has to come before the label is built, which reads the price from m_product.
    commitPrice();
    const ProductLabel productLabel{
        .name = m_printName->isChecked() ? std::optional(m_product.name) : std::nullopt,
        .price = m_printPrice->isChecked() ? std::optional(m_product.salePrice) : std::nullopt,
        .barcode = m_printBarcode->isChecked() ? m_product.code : std::nullopt,
        .unit = m_unit};
    // The first failure ends the loop: if the second of 3 copies fails, one has been sent and the
    // third is not tried.
    for (int copy = 0; copy < *copies; ++copy) {
        // One message a press, however many copies could not go.
        if (const LabelOutcome outcome =
                m_controller.printLabel(productLabel, m_viaReceiptPrinter->isChecked());
            outcome != LabelOutcome::Sent) {
            co_await utils::alertAlert(messageOf(outcome));
            co_return;
        }
    }
}

} // namespace vanu
