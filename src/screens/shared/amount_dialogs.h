// The keypads for an amount of money. Each gives the amount as typed, which may be empty.
#pragma once

#include "base/money.h"
#include "ui/number_dialog.h"

namespace vanu {

class ChangePriceDialog : public ui::NumberDialog {
public:
    ChangePriceDialog()
        : NumberDialog({.title = "Enter amount", .prefix = currencySymbol, .money = true})
    {}
};

class PaymentButtons : public ui::NumberDialog {
public:
    PaymentButtons(const QString& title, const QString& start)
        : NumberDialog({.title = title, .start = start, .prefix = currencySymbol, .money = true})
    {}
};

} // namespace vanu
