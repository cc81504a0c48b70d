// Covers the screen while a card device works, and mirrors the terminal's prompts where it has any.
#pragma once

#include "services/payment/payment_prompts.h"
#include "ui/dialog.h"

namespace vanu {

class CardWaitingDialog : public ui::Dialog {
public:
    CardWaitingDialog(const QString& text, bool customerFacing);

    void mirrorTerminal(const HitReply& state, CardPrompt::Press press);

private:
    void offerButtons();

    ui::Label* m_firstLine;
    ui::Label* m_secondLine;
    QBoxLayout* m_buttonRow;
    std::vector<HitButton> m_buttons;
    CardPrompt::Press m_press;
};

} // namespace vanu
