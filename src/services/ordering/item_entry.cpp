/*
 * Turns a barcode into a product, and a product into a cart line, by asking staff for whatever is
 * still open. lookUp finds the product and perhaps a label price, and enter takes both. The
 * answers gather in one ItemChoice, and the cart is touched only in the last step, so a question
 * dismissed midway leaves it as it was. Typed prices and quantities are checked against their
 * field's bounds before they count.
 */
#include "services/ordering/item_entry.h"

#include "base/money.h"
#include "base/number_text.h"
#include "data/database_controller.h"
#include "model/entry_fields.h"
#include "platform/native_host.h"
#include "services/ordering/ordering_prefs.h"

#include <QRegularExpression>

namespace vanu {
namespace {

/// Nothing for a text that is no value of the field, as a barcode scanned into a keypad is not;
/// staff are told why.
std::optional<double> entryOf(Prompts& prompts, const QString& typed, const EntryBounds& bounds)
{
    const Entry entry = readEntry(typed, bounds);
    if (!entry.ok())
        prompts.toast(entry.problem);
    return entry.value;
}

} // namespace

// For example, 2012345006507 splits into 2, 0, 12345, 00650 and 7, which gives code "12345" and
// price 6.50. The anchors refuse longer texts that merely contain such digits.
std::optional<ScaleLabel> ScaleLabel::read(const QString& barcode)
{
    static const QRegularExpression form(R"(\A2\d(\d{5})(\d{5})\d\z)");
    const QRegularExpressionMatch parts = form.match(barcode);
    if (!parts.hasMatch())
        return std::nullopt;
    return ScaleLabel{parts.captured(1), fromCents(parts.captured(2).toInt())};
}

ItemEntry::ItemEntry(DatabaseController& db, Cart& cart, Prompts& prompts,
                     OrderPrompts& orderPrompts)
    : m_db(db), m_cart(cart), m_prompts(prompts), m_orderPrompts(orderPrompts)
{}

Task<std::optional<QString>> ItemEntry::enter(ProductObject product, double labelPrice)
{
    if (product.is_inactive != 0) {
        m_prompts.snackbar("Sorry", product.name + " is not available");
        co_return std::nullopt;
    }
    ItemChoice choice{.price = labelPrice};
    // A label price already covers the whole pack, so size, price and weight are not asked and the
    // count stays 1. A label price of 0 counts as none, and the questions are asked.
    if (labelPrice <= 0 && !co_await askAmounts(product, &choice))
        co_return std::nullopt;
    if (product.asksKitchenNote()) {
        const auto note = co_await m_orderPrompts.askKitchenNote(product.name, {});
        if (!note)
            co_return std::nullopt;
        choice.note = *note;
    }
    co_return m_cart.add(product, choice);
}

// Fills the caller's choice, which must outlive the wait; enter keeps it in its own frame and
// awaits this call.
Task<bool> ItemEntry::askAmounts(ProductObject product, ItemChoice* choice)
{
    if (const auto sizes = m_db.menu().getSizeByProduct(product.id); !sizes.empty()) {
        const std::optional<int> index = co_await m_orderPrompts.askSize(product.name, sizes);
        if (!index)
            co_return false;
        choice->size = sizes[*index];
    }
    if (product.asksPrice()) {
        const std::optional<double> price = co_await askPrice();
        if (!price)
            co_return false;
        choice->price = *price;
    }
    // A weighed product is not asked for a quantity as well. A missing answer becomes 0, which
    // fails the test below, while a product that needs neither question keeps its count of 1 and
    // passes.
    if (product.isWeighed())
        choice->count = (co_await weigh()).value_or(0);
    else if (product.asksQuantity())
        choice->count = (co_await askQuantity(product.name)).value_or(0);
    co_return choice->count > 0;
}

Task<std::optional<double>> ItemEntry::askPrice()
{
    const std::optional<QString> typed = co_await m_orderPrompts.askPrice();
    co_return typed ? entryOf(m_prompts, *typed, entryFields::price) : std::nullopt;
}

Task<std::optional<double>> ItemEntry::askQuantity(QString product, QString start)
{
    const std::optional<QString> typed = co_await m_orderPrompts.askQuantity(product, start);
    co_return typed ? entryOf(m_prompts, *typed, entryFields::quantity) : std::nullopt;
}

Task<std::optional<double>> ItemEntry::weigh()
{
    // Without a connected scale set in the preferences, staff type the weight.
    if (!Pref::get(prefs::scale))
        co_return co_await m_orderPrompts.askWeight();
    const NativeHost::Reply reply =
        co_await NativeHost::current().invokeMethod(hostMethods::getWeight);
    const std::optional<double> weight = parseDouble(textOf(reply.value));
    // Text that is no number counts as 0 here, so it is refused just like an empty scale or a host
    // that did not answer.
    if (!reply.answered || weight.value_or(0) <= 0) {
        m_prompts.snackbar("Sorry", "The scale gave no weight");
        co_return std::nullopt;
    }
    co_return weight;
}

std::optional<ScannedProduct> ItemEntry::lookUp(const QString& barcode) const
{
    // The whole barcode is tried first, so a product stored under a code that looks like a scale
    // label is still found as itself.
    if (std::optional<ProductObject> product = liveProduct(barcode))
        return ScannedProduct{*std::move(product)};
    const std::optional<ScaleLabel> label = ScaleLabel::read(barcode);
    if (!label || !Pref::get(prefs::scaleLabelBarcodes))
        return std::nullopt;
    const std::optional<ProductObject> product = liveProduct(label->code);
    return product ? std::optional(ScannedProduct{*product, label->price}) : std::nullopt;
}

std::optional<ProductObject> ItemEntry::liveProduct(const QString& code) const
{
    std::optional<ProductObject> product = m_db.menu().findProductByCode(code);
    // A product with no delete mark counts as live. Inactive ones pass as well, so that enter can
    // tell staff that they are not available.
    return product && product->isDelete.value_or(0) == 0 ? product : std::nullopt;
}

} // namespace vanu
