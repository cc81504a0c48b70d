// Asks how a refund goes back to the customer.
#pragma once

#include "ui/dialog.h"

#include <QStringList>

namespace vanu {

/// Closes with the name under which the refund is to be recorded.
class RefundMethodDialog : public ui::DialogOf<QString> {
public:
    RefundMethodDialog(double amount, QStringList others);

private:
    [[nodiscard]] Task<> chooseOther();

    QStringList m_others;
};

} // namespace vanu
