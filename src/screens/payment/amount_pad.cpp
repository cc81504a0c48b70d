/*
 * Draws the keypad and turns its taps into changes of the AmountEntry that Checkout holds, so the
 * pad keeps no amount of its own. After a change, refresh() writes the labels anew from Checkout.
 * Paying, closing and asking for the number of shares are left to the actions that the owner
 * passes in.
 */
#include "screens/payment/amount_pad.h"

#include "base/money.h"
#include "screens/payment/payment_pane.h"
#include "services/payment/checkout.h"
#include "ui/key_pad.h"
#include "ui/panel.h"

namespace vanu {
namespace {

using namespace ui;

constexpr int keyHeight = 66;
constexpr char backspaceKey[] = "⌫";
constexpr char clearKey[] = "clear";
constexpr char payKey[] = "Ok";

} // namespace

AmountPad::AmountPad(Checkout& checkout, Actions actions)
    : m_checkout(checkout),
      m_actions(std::move(actions)),
      m_title(label({}, text::headline)),
      m_owedCaption(label({}, text::caption)),
      m_owed(label({}, text::title)),
      m_tendered(label({}, text::display.sized(56), Qt::AlignRight))
{
    setAccessibleName("Amount keypad");
    auto* owed = column({stretch(), m_owedCaption, m_owed, stretch()}, {.between = 0});
    auto* display =
        new Panel(row({owed, grow(m_tendered)}, {.between = padding, .around = padding}),
                  Tone::Background, cornerRadius);
    auto* keys = new KeyGrid(
        {{"1", "2", "3"},
         {"4", "5", "6"},
         {"7", "8", "9"},
         {"00", "0", "."},
         {backspaceKey, clearKey, payKey}},
        [this](QString key) { return press(key); }, keyHeight);
    auto* heading = row({grow(m_title), iconButton(Icon::Close, "Close", m_actions.close)});
    // quickAmounts() creates m_split while this layout is built. refresh() uses it unchecked, so
    // it must not run before this point.
    setLayout(column({new Panel(column(
        {heading, grow(display), grow(quickAmounts()), grow(keys, 6)}, {.around = padding}))}));
}

QLayout* AmountPad::quickAmounts()
{
    m_split = button({.icon = Icon::Groups, .height = 56, .textSize = 18}, [this]() -> Task<> {
        // Once a share is known, a tap enters it as the tendered amount; before that, a tap asks
        // for the number of shares. A long press forgets the share, so the next tap asks again.
        if (const std::optional<QString> share = m_checkout.entry().splitShare())
            setTendered(*share);
        else
            co_await m_actions.share();
    });
    m_split->setLongPressAction([this] {
        m_checkout.entry().forgetShare();
        refresh();
    });
    m_split->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* amounts = row(noteButtons([this](const QString& note) { setTendered(note); }, 56));
    append(*amounts, grow(m_split));
    return amounts;
}

void AmountPad::setTendered(const QString& amount)
{
    m_checkout.entry().setTendered(amount);
    refresh();
}

Task<> AmountPad::press(QString key)
{
    AmountEntry& entry = m_checkout.entry();
    // Keys are told apart by the text on their face. Whatever matches none of the three constants
    // is added to the amount, "00" as one press.
    if (key == payKey)
        co_await m_actions.pay();
    else if (key == backspaceKey)
        entry.clearOneStep();
    else if (key == clearKey)
        entry.clear();
    else
        entry.incrementPay(key);
    refresh();
}

void AmountPad::refresh()
{
    const AmountEntry& entry = m_checkout.entry();
    // Caption and sum must switch together: with 80.00 due and lines worth 25.00 selected, it
    // shows "Selected items" and 25.00.
    const bool splitting = !m_checkout.selection().empty();
    m_title->setText(entry.paymentName());
    m_owedCaption->setText(splitting ? "Selected items" : "Total Amount to Pay");
    m_owed->setText(moneyText(splitting ? m_checkout.selectionTotal() : m_checkout.due()));
    m_tendered->setText(currencySymbol + entry.tendered());
    m_split->setText(entry.splitShare().value_or("Split"));
}

} // namespace vanu
