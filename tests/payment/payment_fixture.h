// The payment flows over a real store, with the practice shop's card devices and printers.
#pragma once

#include "base/money.h"
#include "services/links/alert_notification.h"
#include "services/links/event_controller.h"
#include "services/links/global_state_controller.h"
#include "services/payment/payment_controller.h"
#include "services/payment/payment_prefs.h"
#include "services/payment/payment_texts.h"
#include "services/printing/print_controller.h"
#include "support/scripted_payment_prompts.h"
#include "support/scripted_print_prompts.h"
#include "support/shop_fixture.h"

namespace vanu::test {

using Script = sandbox::PaymentScript;

class PaymentFixture : public ShopFixture {
protected:
    PaymentFixture()
    {
        Pref::setAll({{prefs::token, sandbox::cafe::token},
                      {prefs::paymentType, cardBackEnd::tcpTerminal},
                      {prefs::cardTerminalIp, "127.0.0.1"},
                      {prefs::cardTerminalPort, QString::number(shop.cardTerminal().port())}});
        QObject::connect(
            &events, &EventController::emitted,
            [this](const QString&, const Json& payload) { display << jsonText(payload); });
        start(dialogs);
    }

    void start(PaymentPrompts& paymentPrompts)
    {
        payments.emplace(
            PaymentContext{db, backOffice, events, sounds, printing, prompts, paymentPrompts},
            folders.documents);
    }

    /// As after a power cut: only what was stored is left.
    void restartAndRecover()
    {
        cancelAllWaits();
        start(dialogs);
        prompts.shown.clear();
        finish(payments->recoverInterruptedPayment());
    }

    [[nodiscard]] Task<SettlementResult> begin(const QString& name, const QString& tendered)
    {
        return payments->settle({.ticketId = ticketId, .paymentName = name, .tendered = tendered});
    }
    SettlementResult pay(const QString& name, const QString& tendered)
    {
        return finish(begin(name, tendered));
    }
    SettlementResult payByCard(const QString& tendered = "32.40")
    {
        return pay("EFTPOS", tendered);
    }

    /// Until the bank has been asked that many times.
    void awaitTransactions(std::size_t count)
    {
        ASSERT_TRUE(waitUntil([&] { return bank.transactions().size() == count; }));
    }

    /// As another terminal's payment on the ticket, once its record has come here.
    void peerPays(double amount, const QString& name = "Cash", int refund = 0,
                  std::optional<bool> settledWhenGivenBack = {},
                  std::optional<double> owedWhenGivenBack = {})
    {
        PaymentRecordObject record = PaymentAccess::newRecord(name, amount);
        record.recordId = "peer" + QString::number(++peerRecords);
        record.terminalId = 99;
        record.ticketId = ticketId;
        record.refund = refund;
        record.settledWhenGivenBack = settledWhenGivenBack;
        record.owedWhenGivenBack = owedWhenGivenBack;
        db.relay().updatePaymentRecordFromLocalSync(record);
    }
    /// As another terminal's refund on the ticket, lines returned or not, once its record has come:
    /// that terminal had the ticket settled then or not, or does not say, and what the ticket came
    /// to there after it, where it says.
    void peerRefunds(double amount, std::optional<bool> settled = {},
                     std::optional<double> owedThere = {})
    {
        peerPays(-amount, "Cash", 1, settled, owedThere);
    }
    /// The back end of this terminal's open attempt, as if it had gone to that one.
    void moveOpenAttemptTo(const QString& backEnd)
    {
        for (MoneyAttemptObject attempt : db.journal().openAttempts()) {
            attempt.backEnd = backEnd;
            db.box<MoneyAttemptObject>().put(attempt);
        }
    }
    [[nodiscard]] bool hasOpenAttempt() { return !db.journal().openAttempts().empty(); }

    /// Confirmed, by that method, of the whole ticket.
    [[nodiscard]] Task<bool> beginRefund(const QString& method, double amount)
    {
        prompts.answers = {true};
        dialogs.refundMethod = method;
        return payments->refund({.ticketId = ticketId, .amount = amount});
    }
    bool refund(const QString& method, double amount)
    {
        return finish(beginRefund(method, amount));
    }
    /// "Overpaid by $x", "Over-refunded by $x" or nothing, as the ticket lists show it.
    [[nodiscard]] QString mark()
    {
        return moneyMarkText(db.payments().overpaidCents(ticket()),
                             db.payments().overRefundedCents(ticketId));
    }

    [[nodiscard]] TicketsObject ticket() { return storedTicket(ticketId); }
    /// As "Cash 32.4", with the amount exactly as it is stored.
    [[nodiscard]] QStringList records()
    {
        QStringList texts;
        for (const PaymentRecordObject& record : db.payments().getPaymentRecordByTicket(ticketId))
            texts << record.name + ' ' + jsonText(record.amount);
        return texts;
    }
    /// The latest dialog that ended a payment, as "Balance 17.60".
    [[nodiscard]] QString closingNotice() const
    {
        const auto& notices = printDialogs.notices;
        return notices.empty() ? QString() : notices.back().title + ' ' + notices.back().content;
    }

    sandbox::Acquirer& bank = shop.acquirer();
    /// What went to the customer display.
    QStringList display;

    GlobalStateController state{backOffice, prompts};
    EventController events{prompts};
    AlertNotification sounds;
    ScriptedPrintPrompts printDialogs;
    PrintController printing{db, state, events, prompts, printDialogs};
    ScriptedPaymentPrompts dialogs;
    std::optional<PaymentController> payments;

    int peerRecords = 0;
    /// Comes to 32.40.
    QString ticketId = sendTicket({cartLine("Burger", 12, 2), cartLine("Cake", 8.4)});
};

} // namespace vanu::test
