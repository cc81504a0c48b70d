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
#include "services/payment/ticket_payer.h"
#include "store/identity.h"

#include <QRandomGenerator>

namespace vanu {
namespace {

constexpr int codeLength = 11;
/// So that at least four of the eleven digits are drawn.
constexpr int longestIdPart = 7;
constexpr char somethingWentWrong[] = "Something went wrong";
constexpr char voucherPaymentName[] = "VOUCHER";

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

QString newVoucherCode(qint64 userId, qint64 terminalId, double random)
{
    double drawn = random * 1e16;
    do
        drawn *= 13;
    while (drawn < 1e16);
    const QString ids = (QString::number(userId) + QString::number(terminalId)).left(longestIdPart);
    return (ids + QString::number(static_cast<qint64>(drawn))).left(codeLength);
}

QString voucherQuestion(double value, double due)
{
    if (toCents(value) > toCents(due))
        return "Would you like to pay " + decimalText(roundToCents(due))
               + " using this voucher \n remaining " + decimalText(roundToCents(value - due))
               + " will be created as another voucher ?";
    return "Would you like to pay " + decimalText(roundToCents(value)) + " using this voucher ?";
}

std::optional<VoucherPayment> recordVoucherPayment(DatabaseController& db, const QString& ticketId,
                                                   double voucherPays)
{
    std::optional<VoucherPayment> recorded;
    db.transaction([&] {
        const std::optional<Bill> bill = Bill::load(db, ticketId);
        if (!bill || bill->isWithdrawn() || bill->dueCents() <= 0)
            return;
        const qint64 cents = std::min(toCents(voucherPays), bill->dueCents());
        if (cents <= 0)
            return;
        const bool settles = cents == bill->dueCents();
        db.payments().updateTicketPayment(
            {.ticketId = ticketId,
             .ticketStatus = settles ? ticketStatuses::paid : ticketStatuses::unpaid,
             .subtotal = bill->ticket.subtotal,
             .paid = fromCents(toCents(bill->ticket.paid) + cents),
             .adjustments = adjustmentsOf(bill->ticket),
             .amount = fromCents(cents),
             .name = voucherPaymentName,
             .customerId = bill->ticket.customerId});
        recorded = VoucherPayment{fromCents(cents), settles, bill->ticket};
    });
    return recorded;
}

VoucherController::VoucherController(DatabaseController& db, SyncController& backOffice,
                                     Prompts& prompts)
    : m_db(db), m_backOffice(backOffice), m_prompts(prompts)
{}

Task<bool> VoucherController::getVouchers(QString customerId)
{
    const int load = ++m_lastLoad;
    std::optional<ListVouchers> list;
    {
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
    m_vouchers = list ? list->data : std::vector<Voucher>();
    emit vouchersChanged();
    if (!list)
        m_prompts.alertAlert(somethingWentWrong);
    co_return list.has_value();
}

VoucherSale VoucherController::recordSale(std::optional<QString> customerId, double amount,
                                          QString paymentName)
{
    PaymentRecordObject record = PaymentAccess::newRecord(paymentName, roundToCents(amount));
    record.recordId = "VA" + uuidV1();
    record.customerId = std::move(customerId);
    record.credit = 0;
    record.reason = "Voucher Transaction";
    record.ticketId.reset();
    record.staffId.reset();
    record.cashOut.reset();
    m_db.payments().insertPaymentRecord(record);
    return {.record = record, .code = newCode()};
}

Task<VoucherCreation> VoucherController::createVoucher(VoucherSale sale)
{
    const Waiting overlay = m_prompts.showLoadingDialog();
    co_return co_await m_backOffice.createVouchers(sale.code, sale.record.customerId,
                                                   sale.record.recordId, sale.record.amount);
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
                                                   std::optional<QString> customerId)
{
    const Json body{{"flowFull", toCents(voucher.value) <= toCents(amount)},
                    {"cusId", customerId},
                    {"voucherValue", roundToCents(voucher.value)},
                    {"amount", roundToCents(amount)},
                    {"voucher_code", code},
                    {"newCode", newCode()}};
    std::optional<Json> reply;
    {
        const Waiting overlay = m_prompts.showLoadingDialog("Claiming voucher");
        reply = acceptedObject(co_await m_backOffice.claimVoucher(body));
    }
    if (!reply) {
        m_prompts.alertAlert("Somthing went wrong");
        co_return {};
    }
    VoucherClaim claim{.claimed = true};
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

QString VoucherController::newCode() const
{
    double random = 0;
    while (random == 0)
        random = QRandomGenerator::global()->generateDouble();
    return newVoucherCode(UiUtil::getUser(), utils::getCurrentTerminal(), random);
}

} // namespace vanu
