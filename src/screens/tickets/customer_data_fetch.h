// Asks whom to e-mail an invoice to, for a ticket without a customer. It stores nothing.
#pragma once

#include "ui/dialog.h"

namespace vanu {

/// As typed.
struct CustomerDetails {
    QString name;
    QString email;
};

class CustomerDataFetch : public ui::DialogOf<CustomerDetails> {
public:
    CustomerDataFetch();
};

} // namespace vanu
