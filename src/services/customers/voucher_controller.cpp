/*
 * Sells, makes, checks and claims vouchers, and serves the payment journal as the road for sales
 * and for claims. A sale goes in steps: its code and record id are journaled, the money is taken,
 * the record is stored, and only then is the voucher made at the back office. A claim is journaled
 * around its one request, and its payment is recorded on the ticket separately. `record`,
 * `wasTaken` and `followUp` carry on from a journal row where those steps stopped. `joinPayments`
 * has to run before `takeSale`, which uses the pointer it sets.
 */
#include "services/customers/voucher_controller.h"

#include "base/clock.h"
#include "base/log.h"
#include "base/money.h"
#include "base/number_text.h"
#include "data/database_controller.h"
#include "model/pricing.h"
#include "model/ticket_status.h"
#include "platform/uuid.h"
#include "services/backoffice/sync_controller.h"
#include "services/payment/payment_controller.h"
#include "services/payment/ticket_payer.h"
#include "services/printing/print_controller.h"
#include "store/identity.h"

#include <QRandomGenerator>

namespace vanu {
namespace {

constexpr int codeLength = 11;
/// So that at least four of the eleven digits are drawn.
constexpr int longestIdPart = 7;
constexpr char somethingWentWrong[] = "Something went wrong";
constexpr char voucherPaymentName[] = "VOUCHER";
/// A claim is journaled under the voucher, so that an open one holds up only that voucher.
constexpr char claimBackEnd[] = "VOUCHER ";

// An unreadable detail becomes an empty object, so its entries turn up as empty texts, which
// `record` refuses for a sale.
Json detailOf(const MoneyAttemptObject& attempt)
{
    return parseJson(attempt.detail).value_or(Json::object());
}

QString textOf(const Json& detail, const char* key)
{
    // Anything but a string gives an empty text, so callers test for that instead of catching an
    // error.
    const Json& value = member(detail, key);
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

/// Whether the back office said yes: a 2xx JSON object, whose "status", if any, is not false.
std::optional<Json> acceptedObject(const HttpResponse& response)
{
    if (!response.isSuccess())
        return {};
    std::optional<Json> reply = parseJson(response.text());
    if (!reply || !reply->is_object() || member(*reply, "status") == false)
        return {};
    return reply;
}

} // namespace

// Joins the ids, cut to seven digits, with drawn digits. Example: user 12, terminal 3 and a random
// 0.5 give "123" and 5e15 * 13 = 6.5e16, and the first eleven digits of the two together are
// 12365000000.
QString newVoucherCode(qint64 userId, qint64 terminalId, double random)
{
    // `random` has to be above 0, or the loop would not end, and below 1. The product then ends
    // between 1e16 and 1.3e17, which fits a qint64 and has enough digits to fill the code.
    double drawn = random * 1e16;
    do
        drawn *= 13;
    while (drawn < 1e16);
    const QString ids = (QString::number(userId) + QString::number(terminalId)).left(longestIdPart);
    return (ids + QString::number(static_cast<qint64>(drawn))).left(codeLength);
}

QString voucherQuestion(double value, double due)
{
    // Compared in cents, so that a voucher worth exactly the due gets the short question. With
    // 50.00 against a due of 30.00 the text offers to pay 30.00 and names 20.00 as remaining.
    if (toCents(value) > toCents(due))
        return "Would you like to pay " + decimalText(roundToCents(due))
               + " using this voucher \n remaining " + decimalText(roundToCents(value - due))
               + " will be created as another voucher ?";
    return "Would you like to pay " + decimalText(roundToCents(value)) + " using this voucher ?";
}

std::optional<VoucherPayment> recordVoucherPayment(DatabaseController& db, const QString& ticketId,
                                                   double claimed,
                                                   const std::optional<QString>& attemptId)
{
    std::optional<VoucherPayment> recorded;
    // The bill is read and the payment written in one transaction, so that the status is worked
    // out from the ticket that is being paid. For 0 cents or less nothing is written and the
    // result is empty.
    db.transaction([&] {
        const qint64 cents = toCents(claimed);
        if (cents <= 0)
            return;
        // The back office has taken this much of the voucher, whatever the ticket owes by now
        // (a peer's payment may have come meanwhile): all of it is recorded, and what is more
        // than the due shows as overpaid.
        const std::optional<Bill> bill = Bill::load(db, ticketId);
        // A ticket that is withdrawn or not stored here still gets its payment; it just never
        // counts as settled by it.
        const bool withdrawn = bill && bill->isWithdrawn();
        const bool settles = bill && !withdrawn && cents >= bill->dueCents();
        const TicketsObject ticket = bill ? bill->ticket : TicketsObject{.ticketId = ticketId};
        // The status is chosen by what the claim leaves over the due: 50.00 on a due of 30.00
        // passes 2000, and 20.00 passes -1000.
        db.payments().updateTicketPayment(
            {.ticketId = ticketId,
             .attemptId = attemptId,
             .ticketStatus = bill ? statusAfter(db, bill, cents - bill->dueCents())
                                  : QString(ticketStatuses::unpaid),
             .subtotal = ticket.subtotal,
             .adjustments = adjustmentsOf(ticket),
             .amount = fromCents(cents),
             .name = voucherPaymentName,
             .customerId = ticket.customerId});
        // The ticket handed back is the copy read before this payment.
        recorded = VoucherPayment{fromCents(cents), settles, ticket};
    });
    return recorded;
}

VoucherController::VoucherController(DatabaseController& db, SyncController& backOffice,
                                     Prompts& prompts)
    : m_db(db), m_backOffice(backOffice), m_prompts(prompts)
{}

Task<bool> VoucherController::getVouchers(QString customerId)
{
    // Each load takes a number, and after the wait only the latest may change the list. If a
    // second customer is opened while the first one's vouchers are still loading, the late reply
    // is dropped, though its caller still learns whether it came.
    const int load = ++m_lastLoad;
    std::optional<ListVouchers> list;
    {
        // The block ends the overlay's life before an alert can come up.
        const Waiting overlay = m_prompts.showLoadingDialog();
        try {
            list = co_await m_backOffice.getVouchers(customerId);
        } catch (const std::exception& error) {
            qCWarning(logNetwork).noquote() << "The vouchers did not load:" << messageOf(error);
        }
    }
    // A later load has the last word.
    if (load != m_lastLoad)
        co_return list.has_value();
    // A failed load empties the list, so that another customer's vouchers do not stay on show.
    m_vouchers = list ? list->data : std::vector<Voucher>();
    emit vouchersChanged();
    if (!list)
        m_prompts.alertAlert(somethingWentWrong);
    co_return list.has_value();
}

void VoucherController::joinPayments(PaymentController& payments, PrintController& printer)
{
    // Kept without ownership: both controllers have to live as long as this one uses them.
    m_payments = &payments;
    m_printer = &printer;
    payments.addRoad(moneyRoads::voucherSale, *this);
    payments.addRoad(moneyRoads::voucherClaim, *this);
}

// Draws a new code and a new record id at each call, so a sale that is to keep its identity has to
// carry them along or, as in `record`, get them back from the journal.
VoucherSale VoucherController::newSale(std::optional<QString> customerId, double amount,
                                       const QString& paymentName) const
{
    PaymentRecordObject record = PaymentAccess::newRecord(paymentName, roundToCents(amount));
    record.recordId = voucherSalePrefix + uuidV1();
    record.customerId = std::move(customerId);
    record.credit = 0;
    record.reason = "Voucher Transaction";
    // Without a ticket id, `totalPaid` leaves the sale out of what was paid for tickets.
    record.ticketId.reset();
    record.staffId.reset();
    record.cashOut.reset();
    return {.record = record, .code = newCode(), .value = roundToCents(amount)};
}

void VoucherController::storeSale(const VoucherSale& sale)
{
    // Both writes go together. A record stored under a row that is still "taken" would be stored
    // again by the recovery, and a row marked without its record would lose the sale.
    m_db.transaction([&] {
        m_db.payments().insertPaymentRecord(sale.record);
        if (sale.attemptId)
            m_db.journal().markRecorded(*sale.attemptId, sale.record.recordId);
    });
}

VoucherSale VoucherController::recordSale(std::optional<QString> customerId, double amount,
                                          QString paymentName)
{
    // No charge runs here, so there is no journal row to mark or follow up. A failure to store
    // reaches the caller, whereas `takeSale` catches it.
    VoucherSale sale = newSale(std::move(customerId), amount, paymentName);
    storeSale(sale);
    return sale;
}

Task<SaleCharge> VoucherController::takeSale(std::optional<QString> customerId, double amount,
                                             QString paymentName, ChargeOptions options)
{
    // `customerId` is copied and not moved, since the journal's detail below needs it again.
    VoucherSale sale = newSale(customerId, amount, paymentName);
    // The code and the record's id are kept before any money moves, so that the voucher can be
    // made, with them, even after a restart.
    const Json detail{
        {"code", sale.code}, {"recordId", sale.record.recordId}, {"customerId", customerId}};
    // The follow-up notes on the row that a voucher is owed, which holds until `createVoucher`
    // marks it as done.
    const JournaledCharge charge =
        co_await takeOnRoad(m_payments->taker(),
                            {.road = moneyRoads::voucherSale,
                             .cents = toCents(amount),
                             .detail = QString::fromStdString(detail.dump()),
                             .followUp = followUps::voucherOwed},
                            paymentName, options);
    SaleCharge result{.result = charge.result};
    if (!charge.result.isTaken())
        co_return result;
    sale.attemptId = charge.attemptId;
    // The record holds what the bank took; the voucher is worth what was asked.
    sale.record.amount = fromCents(toCents(amount) + toCents(charge.result.cardSurcharge));
    // A failed store does not undo the charge. The result then has a taken charge and no sale,
    // which the caller must not mistake for a refusal.
    try {
        storeSale(sale);
        result.sale = sale;
    } catch (const std::exception&) {
        // The row stays "taken", and the recovery stores the sale at the next start.
        reportCurrentException();
    }
    co_return result;
}

Task<VoucherCreation> VoucherController::createVoucher(VoucherSale sale)
{
    VoucherCreation made;
    {
        const Waiting overlay = m_prompts.showLoadingDialog();
        made = co_await m_backOffice.createVouchers(sale.code, sale.record.customerId,
                                                    sale.record.recordId, sale.value);
    }
    // Only a voucher that was made closes the follow-up. After any other outcome the row still
    // owes one, and `followUp` can try again with the same code and record id.
    if (made.outcome == VoucherCreation::Outcome::Created && sale.attemptId) {
        try {
            m_db.journal().markFollowedUp(*sale.attemptId);
        } catch (const std::exception&) {
            // Asked again at the next start, the back office gives the same voucher.
            reportCurrentException();
        }
    }
    co_return made;
}

Task<std::optional<Voucher>> VoucherController::checkVoucher(QString code)
{
    std::optional<ListVouchers> found;
    {
        const Waiting overlay = m_prompts.showLoadingDialog("Checking voucher..");
        try {
            found = co_await m_backOffice.getVoucherViaCode(code);
        } catch (const std::exception& error) {
            // The address, which holds the code, is not logged.
            qCWarning(logNetwork).noquote() << "The voucher look-up failed:" << messageOf(error);
        }
    }
    // A failed look-up and an empty list get different messages, so that a network fault does not
    // pass for an unknown code. Only the first voucher of the list counts.
    if (!found)
        m_prompts.alertAlert(somethingWentWrong);
    else if (found->data.empty())
        m_prompts.alertAlert("No Voucher found");
    else if (found->data.front().claimed == 1)
        m_prompts.alertAlert("Sorry voucher is already claimed");
    else
        co_return found->data.front();
    co_return std::nullopt;
}

Task<VoucherClaim> VoucherController::claimVoucher(QString code, double amount, Voucher voucher,
                                                   std::optional<QString> customerId,
                                                   std::optional<QString> ticketId)
{
    // `flowFull` says that the amount uses the voucher up: true for 20.00 against an amount of
    // 30.00, false for 50.00. A new code goes along in either case.
    const Json body{{"flowFull", toCents(voucher.value) <= toCents(amount)},
                    {"cusId", customerId},
                    {"voucherValue", roundToCents(voucher.value)},
                    {"amount", roundToCents(amount)},
                    {"voucher_code", code},
                    {"newCode", newCode()}};
    PaymentJournal& journal = m_db.journal();
    std::optional<QString> attemptId;
    // Without a ticket no row is written, and the claim comes back without an attempt id.
    if (ticketId) {
        // What the voucher pays, as `recordVoucherPayment` caps it.
        const qint64 cents = std::min(toCents(voucher.value), toCents(amount));
        attemptId = journal
                        .start({.road = moneyRoads::voucherClaim,
                                .backEnd = claimBackEnd + code,
                                .paymentName = voucherPaymentName,
                                .ticketId = ticketId,
                                .cents = cents,
                                .reference = code})
                        .attemptId;
        // Marked before the request goes out, so that after a stop in the middle the row shows
        // that the claim may have reached the back office.
        journal.markSent(*attemptId);
    }
    HttpResponse response;
    std::optional<Json> reply;
    {
        const Waiting overlay = m_prompts.showLoadingDialog("Claiming voucher");
        response = co_await m_backOffice.claimVoucher(body);
        reply = acceptedObject(response);
    }
    if (attemptId) {
        // An answer that is not a yes counts as refused, and so does a request that never left.
        // One that may have been sent but got no answer stays unknown, since the voucher may be
        // claimed; `wasTaken` looks into that later.
        if (reply)
            journal.markTaken(*attemptId);
        else if (response.arrived() || !response.mayHaveBeenSent)
            journal.markRefused(*attemptId, response.problem());
        else
            journal.markUnknown(*attemptId, response.problem());
    }
    if (!reply) {
        m_prompts.alertAlert("Somthing went wrong");
        co_return {};
    }
    // Nothing is recorded on the ticket yet. The attempt id goes out with the claim so that the
    // payment can be recorded under this row.
    VoucherClaim claim{.claimed = true, .attemptId = attemptId};
    // The voucher is claimed by now, so an unreadable remainder is only logged: an error here
    // would look to the caller as if nothing had been taken.
    if (const Json& remainder = member(*reply, "voucherNew"); !remainder.is_null()) {
        try {
            claim.remainder = Voucher::fromJson(remainder);
        } catch (const std::exception& error) {
            qCWarning(logNetwork).noquote()
                << "The remainder voucher is unreadable:" << messageOf(error);
        }
    }
    co_return claim;
}

QString VoucherController::purposeOf(const MoneyAttemptObject& attempt) const
{
    if (attempt.road == moneyRoads::voucherClaim)
        return "by voucher for ticket " + attempt.ticketId.value_or("-");
    // A sale's row names its customer only in the detail. Without one, or when the customer is not
    // found, the text does without the name.
    const QString customerId = textOf(detailOf(attempt), "customerId");
    const std::optional<CustomerObject> customer =
        customerId.isEmpty() ? std::nullopt : m_db.customers().getCustomerById(customerId);
    return customer ? "for a voucher for " + customer->name : QString("for a voucher");
}

void VoucherController::record(const MoneyAttemptObject& attempt)
{
    // A claim becomes a payment on its ticket, a sale a record of its own. What is thrown here
    // leaves the row unmarked.
    if (attempt.road == moneyRoads::voucherClaim) {
        if (!attempt.ticketId)
            throw Error("A voucher claim without its ticket");
        if (!recordVoucherPayment(m_db, *attempt.ticketId, attempt.amount(), attempt.attemptId)) {
            // Nothing of the voucher was taken, so there is nothing to record.
            m_db.journal().markRecorded(attempt.attemptId, {});
        }
        return;
    }
    const Json detail = detailOf(attempt);
    const QString customerId = textOf(detail, "customerId");
    VoucherSale sale = newSale(customerId.isEmpty() ? std::nullopt : std::optional(customerId),
                               attempt.amount(), attempt.paymentName);
    // The journaled id and code replace the new ones from `newSale`, so that the recovered sale is
    // the one that was charged.
    sale.record.recordId = textOf(detail, "recordId");
    // Example: 50.00 asked with a surcharge of 0.75 is recorded as 50.75, while the voucher's
    // value stays 50.00.
    sale.record.amount = fromCents(attempt.cents + attempt.surchargeCents);
    sale.code = textOf(detail, "code");
    sale.attemptId = attempt.attemptId;
    // Tested before the store, so that the row is not marked recorded for a sale whose voucher
    // could not be made.
    if (sale.record.recordId.isEmpty() || sale.code.isEmpty())
        throw Error("A voucher sale without its code");
    storeSale(sale);
}

// Answers false or nothing, never true: the look-up can show that a voucher was not used, but not
// who used it. A failed look-up leaves the question open as well.
Task<std::optional<bool>> VoucherController::wasTaken(MoneyAttemptObject attempt)
{
    if (attempt.road != moneyRoads::voucherClaim)
        co_return std::nullopt;
    std::optional<ListVouchers> found;
    try {
        found = co_await m_backOffice.getVoucherViaCode(attempt.reference);
    } catch (const std::exception& error) {
        qCWarning(logNetwork).noquote() << "The voucher look-up failed:" << messageOf(error);
    }
    // A voucher still unclaimed was not used; a claimed one may have been claimed elsewhere.
    if (found && !found->data.empty() && found->data.front().claimed != 1)
        co_return false;
    co_return std::nullopt;
}

Task<> VoucherController::followUp(MoneyAttemptObject attempt, bool asksFirst)
{
    if (attempt.road != moneyRoads::voucherSale || attempt.followUp != followUps::voucherOwed)
        co_return;
    // The voucher is made from the stored record, so a sale that is not recorded yet is passed
    // over.
    const std::optional<PaymentRecordObject> record = m_db.box<PaymentRecordObject>().findBy(
        &PaymentRecordObject::recordId, attempt.recordId.value_or(QString()));
    if (!record)
        co_return;
    // The value comes from the attempt and not from the record, whose amount includes any card
    // surcharge.
    const VoucherSale sale{.record = *record,
                           .code = textOf(detailOf(attempt), "code"),
                           .value = attempt.amount(),
                           .attemptId = attempt.attemptId};
    // Asking first allows several tries, while the other way makes one try without a question and
    // ignores its outcome here.
    if (asksFirst)
        co_await makeOwedVoucher(sale);
    else
        co_await makeVoucherNow(sale);
}

Task<bool> VoucherController::makeVoucherNow(VoucherSale sale)
{
    const VoucherCreation made = co_await createVoucher(sale);
    // `reply` is read below only once the outcome is known to be Created.
    if (made.outcome != VoucherCreation::Outcome::Created)
        co_return false;
    // The printer is unset until `joinPayments` has run; the voucher counts as made even if it is
    // not printed.
    if (m_printer)
        m_printer->printVoucher(made.reply->voucherId);
    co_return true;
}

Task<bool> VoucherController::makeOwedVoucher(VoucherSale sale)
{
    const QString question = QString("%1 was taken for a voucher, but no voucher was made. Make it "
                                     "now, without charging again?")
                                 .arg(moneyText(sale.value));
    // A failed try brings the question back, until the voucher is made or the user declines.
    // Declining marks nothing, so the voucher stays owed in the journal.
    while (co_await m_prompts.confirmAlert(question)) {
        if (co_await makeVoucherNow(sale)) {
            co_await m_prompts.alertAlert("Voucher added succesfully");
            co_return true;
        }
    }
    co_return false;
}

QString VoucherController::newCode() const
{
    double random = 0;
    // The generator's range includes 0, on which the loop in `newVoucherCode` would never end, so
    // a 0 is drawn again.
    while (random == 0)
        random = QRandomGenerator::global()->generateDouble();
    return newVoucherCode(UiUtil::getUser(), utils::getCurrentTerminal(), random);
}

} // namespace vanu
