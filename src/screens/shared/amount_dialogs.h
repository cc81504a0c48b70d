// The keypads for an amount of money. Each gives the amount as typed, once it reads within the
// bounds of its field.
#pragma once

#include "base/money.h"
#include "model/entry_fields.h"
#include "ui/number_dialog.h"

namespace vanu {

class ChangePriceDialog : public ui::NumberDialog {
public:
    ChangePriceDialog()
        : NumberDialog(
              {.title = "Enter amount", .prefix = currencySymbol, .bounds = entryFields::price})
    {}
};

class PaymentButtons : public ui::NumberDialog {
public:
    PaymentButtons(const QString& title, const QString& start, const EntryBounds& bounds)
        : NumberDialog({.title = title, .start = start, .prefix = currencySymbol, .bounds = bounds})
    {}
};

} // namespace vanu
