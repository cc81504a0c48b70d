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
    /// The balance of the account: always `creditBase` plus the customer's credit records that
    /// arrived after `creditBaseMark`, written in the transaction that changes either.
    double credit = 0;
    std::optional<qint64> loyality;
    int isSync = 0;
    bool selected = false;
    std::optional<QString> customerPromotion;
    /// Progress by customer promotion id, as the text of a JSON object. It never leaves the
    /// terminal.
    std::optional<QString> cussstomerMapp;
    /// The credit that the back office sent, with what it could not have counted and the records
    /// that housekeeping removed folded in. None of the fields below leaves the terminal.
    double creditBase = 0;
    /// Of stored files from before the mark: the date that the base stood for. Read once, when
    /// the store opens, to give such a customer its mark.
    std::optional<qint64> creditBaseAt;
    /// The point of this terminal's order of arrival that the base stands for: the store id of a
    /// payment record. Credit records stored under a higher id count on top of it, the others are
    /// in it. 0 counts every record; none only until the store has opened.
    std::optional<qint64> creditBaseMark;
    /// The credit that the back office holds as far as this terminal knows: the one that it sent
    /// last, or that it took from here last. A copy that says otherwise brings a new base.
    std::optional<double> creditSent;
    /// The newest payment record here when `creditSent` went up from here: every credit record of
    /// this terminal up to it is counted in a credit that the back office took from it.
    std::optional<qint64> creditSentMark;
    /// The credit last sent up from here, and the newest payment record then, while its answer is
    /// awaited or if it was lost: a back office's copy that brings it back took it.
    std::optional<double> creditTried;
    std::optional<qint64> creditTriedMark;
    /// Which credit records `credit` counts, the text of a `CreditCounts`: it goes up and to the
    /// peers with the credit. None in a copy from a terminal or a back office that does not say.
    std::optional<QString> creditCounts;
    /// Which credit records the base counts, as a `CreditCounts`: those at or before its mark,
    /// and those that a credit taken from the back office counted before they came here. It never
    /// leaves the terminal.
    std::optional<QString> creditBaseCounts;
    qint64 revision = 0;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
