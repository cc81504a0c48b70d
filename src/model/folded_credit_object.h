// A credit record that housekeeping folded into its customer's base and removed: its id is kept,
// so that the record, should it come again, never counts a second time. It never leaves the
// terminal.
#pragma once

#include "model/record.h"

namespace vanu {

struct FoldedCreditObject {
    qint64 id = 0;
    /// The `recordId` of the payment record.
    QString recordId;
    QString customerId;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
