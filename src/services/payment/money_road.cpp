/*
 * Gives a charge on a road of money its reference and its purpose text, then passes attempt and
 * charge to the taker's journaled path.
 */
#include "services/payment/money_road.h"

#include "base/money.h"
#include "platform/uuid.h"
#include "services/payment/payment_taker.h"

namespace vanu {

Task<JournaledCharge> MoneyRoad::takeOnRoad(PaymentTaker& taker, AttemptStart start,
                                            QString paymentName, ChargeOptions options)
{
    // Set before the charge is built, so that the attempt and the charge carry the same reference.
    // A reference set by the caller is overwritten.
    start.reference = uuidV1();
    const Charge charge{.paymentName = paymentName,
                        .amount = fromCents(start.cents),
                        .reference = start.reference,
                        .purpose = purposeOf({.road = start.road, .detail = start.detail})};
    co_return co_await taker.takeJournaled(std::move(start), charge, options);
}

} // namespace vanu
