// A customer's statement on the receipt printer.
#pragma once

#include "model/customer_object.h"
#include "model/payment_record_object.h"
#include "model/printer_object.h"

#include <QDateTime>

namespace vanu {

// The layout neither filters the records by the two dates nor works out the amount to pay, so
// whoever fills this has to make them agree.
struct AccountStatement {
    CustomerObject customer;
    std::vector<PaymentRecordObject> records;
    double amountToPay = 0;
    QDateTime from;
    QDateTime to;
};

[[nodiscard]] QByteArray statementLayout(const PrinterObject& printer,
                                         const AccountStatement& statement);

} // namespace vanu
