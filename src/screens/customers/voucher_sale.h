// Selling a voucher: a customer, the money, the voucher at the back office, and its printout.
#pragma once

#include "model/customer_object.h"
#include "ui/view.h"

namespace vanu {

/// Asks for a customer when none is given. Gives the buyer once the money was taken.
[[nodiscard]] Task<std::optional<CustomerObject>> sellVoucher(ui::View& owner,
                                                              std::optional<CustomerObject> buyer);

} // namespace vanu
