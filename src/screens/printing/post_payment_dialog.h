// Ends a payment with the change or the balance, and offers the receipt.
#pragma once

#include "services/printing/print_prompts.h"
#include "ui/dialog.h"

namespace vanu {

/// Shown through PrintController::printAlert. Its result is false for "Close".
class PostPaymentDialog : public ui::DialogOf<bool> {
public:
    explicit PostPaymentDialog(const PostPaymentNotice& notice);
};

} // namespace vanu
