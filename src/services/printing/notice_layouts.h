// The short printouts that do not come from a ticket.
#pragma once

#include "model/customer_object.h"
#include "model/payment_record_object.h"
#include "model/printer_object.h"
#include "services/backoffice/voucher.h"

namespace vanu {

/// One payment to or from a customer's account.
struct AccountTransaction {
    PaymentRecordObject record;
    double amountToPay = 0;
    double totalCredits = 0;
};

/// Under the printer's header, and not cut.
[[nodiscard]] QByteArray alertMessageLayout(const PrinterObject& printer, const QString& text);

/// A card terminal's receipt or a message to the kitchen: the text as it stands, and a cut.
[[nodiscard]] QByteArray plainTextLayout(const QString& text);

/// A code that is not UPC-A is printed without its barcode.
[[nodiscard]] QByteArray voucherLayout(const PrinterObject& printer, const Voucher& voucher,
                                       const std::optional<CustomerObject>& customer,
                                       const std::optional<QString>& terms);

[[nodiscard]] QByteArray accountReceiptLayout(const PrinterObject& printer,
                                              const AccountTransaction& transaction,
                                              const std::optional<QString>& staffName);

} // namespace vanu
