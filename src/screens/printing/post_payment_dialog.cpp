/*
 * Builds the closing dialog of a payment from a notice: an optional cash-out line, the content in
 * a size that suits it, an optional receipt button and "Close". The notice decides which parts
 * appear, and the receipt button runs the notice's own action.
 */
#include "screens/printing/post_payment_dialog.h"

#include "base/money.h"
#include "ui/label.h"

#include <algorithm>

namespace vanu {
namespace {

using namespace ui;

constexpr int buttonWidth = 400;
constexpr int buttonHeight = 50;

/// An amount is to be read across the counter; a sentence would not fit at that size.
TextStyle styleFor(const QString& content)
{
    // "$12.50" has no letter and is drawn at size 56, while "Balance 12.50" gets the title style.
    // Empty content counts as having no letters.
    return std::ranges::any_of(content, [](QChar character) { return character.isLetter(); })
               ? text::title
               : text::display.sized(56);
}

} // namespace

PostPaymentDialog::PostPaymentDialog(const PostPaymentNotice& notice)
    : WithResult({.title = notice.title, .width = buttonWidth + 48})
{
    if (notice.cashOut)
        addContent(paragraph("Cash Out $" + amountText(*notice.cashOut),
                             text::headline.in(Tone::AccentText), Qt::AlignHCenter));
    addContent(paragraph(notice.content, styleFor(notice.content), Qt::AlignHCenter));
    addContent(space(gap));
    // Without an action in the notice there is nothing to run, so the button is left out. Pressing
    // it does not finish the dialog from here.
    if (notice.click)
        addContent(button({.text = "Print Receipt", .icon = Icon::Print, .height = buttonHeight},
                          notice.click));
    addContent(button({.text = "Close", .style = ButtonStyle::Primary, .height = buttonHeight},
                      [this] { finish(false); }));
}

} // namespace vanu
