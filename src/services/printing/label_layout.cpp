/*
 * Prints the given parts of a label from top to bottom in one bold, centred style, then feeds and
 * cuts.
 */
#include "services/printing/label_layout.h"

#include "base/number_text.h"
#include "config/config.h"
#include "services/printing/print_prefs.h"
#include "services/printing/printer_commands.h"

namespace vanu {
namespace {

/// "Small" sends no size at all, since the generator starts at 1 by 1.
escpos::Size labelSize()
{
    const QString setting = Pref::get(prefs::labelPrintSize);
    if (setting == "Medium")
        return {.height = 2, .width = 1};
    if (setting == "Small")
        return {.height = 1, .width = 1};
    // Any setting other than the two above, an unknown one included, gives the largest size.
    return {.height = 2, .width = 2};
}

} // namespace

std::optional<QByteArray> labelLayout(const ProductLabel& label)
{
    escpos::Generator printout = newPrintout();
    const escpos::Style style{.bold = true, .align = escpos::Align::Centre, .size = labelSize()};
    if (label.name)
        printout.text(*label.name, style);
    // A price of 2.5 with the unit "kg" prints as "2.50/kg" behind the currency.
    if (label.price)
        printout.text(Config::currency() + fixedText(*label.price, 2) + "/" + label.unit, style);
    if (label.barcode) {
        // The barcode call is given no alignment, so it is set on the generator beforehand. A
        // refused code discards the whole label, name and price included.
        printout.setStyle({.align = escpos::Align::Centre});
        if (!printout.barcode(escpos::Symbology::Codabar, *label.barcode, {.textBelow = true}))
            return std::nullopt;
    }
    printout.feed(4);
    utils::cutCommand(printout);
    return printout.bytes();
}

} // namespace vanu
