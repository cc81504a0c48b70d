// Minus, a count and plus in a row, hidden while the count is 0.
#pragma once

#include "ui/action.h"
#include "ui/panel.h"

namespace vanu {

namespace ui {
class Label;
}

class QuantityStepper : public ui::Panel {
public:
    /// `changed` gets the count asked for; the holder answers with `setCount`.
    QuantityStepper(const QString& subject, ui::Handler<int> changed);

    void setCount(int count);

private:
    int m_count = 0;
    ui::Label* m_label;
};

} // namespace vanu
