// What a customer's credit on a terminal must come to, read against its store.
#pragma once

#include "base/money.h"
#include "model/customer_object.h"
#include "model/ledger.h"
#include "model/payment_record_object.h"

#include <functional>
#include <vector>

namespace vanu::test {

/// The base of a customer's credit as the customer's record keeps it, and whether a credit
/// record counts on top of it rather than in it, as the ledger decides.
struct StoredCreditBase {
    qint64 cents = 0;
    std::function<bool(const PaymentRecordObject&)> countsOnTop;

    [[nodiscard]] static StoredCreditBase of(const CustomerObject& customer)
    {
        return {.cents = toCents(customer.creditBase),
                .countsOnTop = [customer](const PaymentRecordObject& record) {
                    return moneyLedger::countsOnTop(customer, record);
                }};
    }
};

/// What a sequence knows that a terminal's credit must be: the base that the terminal was last
/// given, and every credit record that has arrived there since, in the store's order of arrival
/// (its record ids), whatever clock dated it.
struct GivenCredit {
    qint64 baseCents = 0;
    /// The newest record id of the store when the base was given.
    qint64 arrivedAfter = 0;

    [[nodiscard]] qint64 cents(const std::vector<PaymentRecordObject>& creditRecords) const
    {
        qint64 sum = baseCents;
        for (const PaymentRecordObject& record : creditRecords) {
            if (record.id > arrivedAfter)
                sum += toCents(record.amount);
        }
        return sum;
    }
};

} // namespace vanu::test
