// The keypad on which staff give the amount of the payment type that they chose.
#pragma once

#include "ui/button.h"
#include "ui/label.h"

namespace vanu {

class Checkout;

class AmountPad : public QWidget {
public:
    struct Actions {
        ui::Action close;
        /// Asks for the number of equal shares.
        ui::Action share;
        ui::Action pay;
    };

    AmountPad(Checkout& checkout, Actions actions);

    void refresh();

private:
    [[nodiscard]] QLayout* quickAmounts();
    [[nodiscard]] Task<> press(QString key);
    void setTendered(const QString& amount);

    Checkout& m_checkout;
    Actions m_actions;
    ui::Label* m_title;
    ui::Label* m_owedCaption;
    ui::Label* m_owed;
    ui::Label* m_tendered;
    ui::Button* m_split = nullptr;
};

} // namespace vanu
