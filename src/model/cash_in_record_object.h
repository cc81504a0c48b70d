// Part of the stored format only: cash movements are kept as payment records.
#pragma once

#include "model/record.h"

namespace vanu {

struct CashInRecordObject {
    qint64 id = 0;
    QString recordId;
    QString name;
    double amount = 0;
    QString ticketId;
    qint64 terminalId = 0;
    qint64 userId = 0;
    qint64 date = 0;
    QString createdAt;
    QString updatedAt;
    QString customerId;
    int credit = 0;
    int refund = 0;
    int isSync = 0;
    qint64 staffId = 0;
    QString reason;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
