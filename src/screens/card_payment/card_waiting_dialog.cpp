/*
 * Builds a dialog that staff cannot dismiss, with a spinner, two lines of text and a row of
 * buttons. mirrorTerminal then updates it with each state of the terminal, and offerButtons
 * rebuilds the row when the buttons have changed.
 */
#include "screens/card_payment/card_waiting_dialog.h"

#include "ui/label.h"
#include "ui/progress.h"

namespace vanu {

using namespace ui;

CardWaitingDialog::CardWaitingDialog(const QString& text, bool customerFacing)
    : Dialog({.dismissible = false}),
      m_firstLine(paragraph(text, text::title.sized(24), Qt::AlignHCenter)),
      m_secondLine(paragraph({}, text::title.sized(24), Qt::AlignHCenter)),
      m_buttonRow(row({}, {.between = 3 * padding}))
{
    if (customerFacing)
        addContent(
            aligned(new IconLabel(Icon::CreditCard, Tone::AccentText, 160), Qt::AlignHCenter));
    addContent(aligned(new Spinner(56), Qt::AlignHCenter));
    addContent(m_firstLine);
    addContent(m_secondLine);
    addContent(m_buttonRow);
    m_secondLine->hide();
}

void CardWaitingDialog::mirrorTerminal(const HitReply& state, CardPrompt::Press press)
{
    // An empty first line leaves the last text standing, at first the constructor's. An empty
    // second line is hidden instead.
    if (!state.displayLine1.isEmpty())
        m_firstLine->setText(state.displayLine1);
    m_secondLine->setText(state.displayLine2);
    m_secondLine->setVisible(!state.displayLine2.isEmpty());
    // Replaced even when the buttons stay, since they call m_press through the dialog and so use
    // the latest one.
    m_press = std::move(press);
    // Every poll repeats the buttons, and one replaced under a finger would lose its tap.
    if (state.buttons != m_buttons) {
        m_buttons = state.buttons;
        offerButtons();
    }
}

void CardWaitingDialog::offerButtons()
{
    clear(*m_buttonRow);
    for (const HitButton& offered : m_buttons) {
        append(*m_buttonRow, grow(button({.text = offered.label, .height = 64, .textSize = 20},
                                         [this, offered] { m_press(offered); })));
    }
}

} // namespace vanu
