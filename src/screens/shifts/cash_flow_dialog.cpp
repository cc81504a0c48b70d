/*
 * Collects one cash movement: an amount, a reason and a direction. The dialog's keys edit the
 * amount directly and do not go through the shared keypad target. Save checks the amount, then
 * either shows a message and leaves the dialog open or finishes it with the result.
 */
#include "screens/shifts/cash_flow_dialog.h"

#include "base/number_text.h"
#include "model/entry_fields.h"
#include "ui/alert_box.h"
#include "ui/field.h"
#include "ui/key_pad.h"

namespace vanu {

Task<> cashMessage(QString text)
{
    co_await ui::ask({.text = text, .dismissible = true});
}

CashFlowDialog::CashFlowDialog(QString mode)
    : ui::DialogOf<CashFlow>({.width = 300}),
      m_amount(new ui::TextField({.hint = "Amount", .keypadOnly = true})),
      m_reason(new ui::TextField({.hint = "Reason"})),
      m_out(ui::button({.text = "Cash Out"}, [this] { setMode(cashModes::out); })),
      m_in(ui::button({.text = "Cash IN"}, [this] { setMode(cashModes::in); }))
{
    m_amount->setFocusPolicy(Qt::NoFocus);
    auto* keys = new ui::KeyPad([this](const QString& key) { press(key); });
    // The keys share the narrow dialog's width, and keep the height of whole touch targets.
    keys->setMinimumSize(3 * ui::touchSize + 2 * ui::gap, 5 * ui::touchSize + 4 * ui::gap);
    addContent(m_amount);
    addContent(ui::row({ui::grow(m_out), ui::grow(m_in)}));
    addContent(m_reason);
    addContent(keys);
    setMode(mode);
}

void CashFlowDialog::setMode(const QString& mode)
{
    m_mode = mode;
    // Only the first letter stays a capital: "CASHOUT" gives the title "Cashout".
    setTitle(mode.left(1).toUpper() + mode.mid(1).toLower());
    m_out->setSelected(mode == cashModes::out);
    m_in->setSelected(mode == cashModes::in);
}

void CashFlowDialog::press(const QString& key)
{
    if (key == "Save") {
        launch([this] { return save(); });
    } else if (key == "Clear") {
        m_amount->clear();
    } else if (key == "<") {
        m_amount->setText(m_amount->text().chopped(m_amount->text().isEmpty() ? 0 : 1));
    } else {
        m_amount->setText(m_amount->text() + key);
    }
}

Task<> CashFlowDialog::save()
{
    const QString text = m_amount->text();
    if (text.isEmpty()) {
        co_await cashMessage("Enter a value");
        co_return;
    }
    const std::optional<double> amount = parseDouble(text);
    // A lone "." is refused by name, so the outcome does not depend on how parseDouble reads it.
    // The range is checked only once there is a number.
    if (!amount || text.trimmed() == ".") {
        co_await cashMessage("Enter a valid value");
        co_return;
    }
    if (const Entry checked = checkEntry(*amount, entryFields::cashInOrOut); !checked.ok()) {
        co_await cashMessage(checked.problem);
        co_return;
    }
    // The amount goes out as entered, with no minus sign for cash taken out; only the mode tells
    // the direction.
    finish({.amount = *amount, .reason = m_reason->text(), .mode = m_mode});
}

} // namespace vanu
