// A road of money that belongs to no ticket or to several, and so writes its own records: what
// the payment recovery needs of it to finish an attempt after a restart.
#pragma once

#include "base/task.h"
#include "model/money_attempt_object.h"
#include "services/payment/charge.h"

namespace vanu {

struct AttemptStart;
struct JournaledCharge;
class PaymentTaker;

class MoneyRoad {
public:
    virtual ~MoneyRoad() = default;

    /// What the attempt was for, to follow its amount in a question to staff: "for a voucher".
    [[nodiscard]] virtual QString purposeOf(const MoneyAttemptObject& attempt) const = 0;
    /// Writes the record of an attempt that took its money, a card surcharge included
    /// (`surchargeCents`), marking it "recorded" in the same transaction. Throws.
    virtual void record(const MoneyAttemptObject& attempt) = 0;
    /// For a road whose back end is a service of its own rather than a device: whether it took
    /// the money. Nothing when it cannot tell, and staff decide.
    [[nodiscard]] virtual Task<std::optional<bool>> wasTaken(MoneyAttemptObject attempt)
    {
        std::ignore = attempt;
        co_return std::nullopt;
    }
    /// Takes `start.cents` under a row of this road, whose questions to staff name what it is for.
    /// Throws AttemptStillOpen as `PaymentTaker::takeJournaled` does.
    [[nodiscard]] Task<JournaledCharge> takeOnRoad(PaymentTaker& taker, AttemptStart start,
                                                   QString paymentName, ChargeOptions options);

    /// Finishes what a recorded attempt still owes, as `MoneyAttemptObject::followUp` says, asking
    /// staff first where the money was taken long ago. Never throws; what stays owed is offered
    /// again at the next start.
    [[nodiscard]] virtual Task<> followUp(MoneyAttemptObject attempt, bool asksFirst)
    {
        std::ignore = attempt;
        std::ignore = asksFirst;
        co_return;
    }
};

} // namespace vanu
