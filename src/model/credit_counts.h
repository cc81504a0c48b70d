// Which credit records a customer's credit counts. It goes with every credit that goes up or to a
// peer, so that a terminal that takes the credit knows which of its records are in it, whatever
// order the records, the credit and the words about them came in.
#pragma once

#include "model/payment_record_object.h"

#include <map>
#include <optional>
#include <set>

namespace vanu {

struct CreditCounts {
    /// By terminal: every credit record of the customer that the terminal made, up to this number
    /// of its own (`PaymentRecordObject::makerSeq`). Only the terminal that made them knows that
    /// it has them all; another names them one by one until a credit of theirs comes.
    std::map<qint64, qint64> madeUpTo;
    /// The other records that it counts, by `recordId`.
    std::set<QString> records;
    /// The credit that it goes with: a credit that the back office's staff changed, whatever key
    /// stayed beside it, is not the one that the key tells of.
    std::optional<qint64> creditCents;

    [[nodiscard]] bool counts(const PaymentRecordObject& record) const;
    /// Whether it is the key of that credit.
    [[nodiscard]] bool tells(qint64 credit) const { return creditCents == credit; }
    /// The record is counted. `reckoner` is the terminal that counts it: its own records widen
    /// its number.
    void add(const PaymentRecordObject& record, qint64 reckoner);
    /// Drops the records named one by one that a number counts now, of those in `known`.
    void compact(const std::vector<PaymentRecordObject>& known);

    /// The stored form, the text of a JSON object.
    [[nodiscard]] QString text() const;
    /// None for no text, or for one that is no such object.
    [[nodiscard]] static std::optional<CreditCounts> read(const std::optional<QString>& text);
};

} // namespace vanu
