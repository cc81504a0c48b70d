// A customer with their account, keyed by `customerId`.
#pragma once

#include "model/record.h"

namespace vanu {

struct CustomerObject {
    qint64 id = 0;
    QString customerId;
    qint64 userId = 0;
    qint64 terminalId = 0;
    QString tel;
    QString name;
    std::optional<QString> addressLine1;
    std::optional<QString> addressLine2;
    std::optional<QString> zipCode;
    QString email;
    int isDelete = 0;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    /// The balance of the account: always `creditBase` plus the customer's credit records dated
    /// after `creditBaseAt`, written in the transaction that changes either.
    double credit = 0;
    std::optional<qint64> loyality;
    int isSync = 0;
    bool selected = false;
    std::optional<QString> customerPromotion;
    /// Progress by customer promotion id, as the text of a JSON object. It never leaves the
    /// terminal.
    std::optional<QString> cussstomerMapp;
    /// The credit that the back office sent, with the records that housekeeping removed folded in.
    /// Neither leaves the terminal.
    double creditBase = 0;
    /// The moment that the base stands for: later credit records are added to it, earlier ones are
    /// in it. 0 counts every record; none for a customer stored before the credit was a ledger.
    std::optional<qint64> creditBaseAt;
    qint64 revision = 0;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
