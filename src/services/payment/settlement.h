// Paying a ticket from the payment screen, or straight from the ordering screen.
#pragma once

#include "services/payment/next_screen.h"
#include "services/payment/ticket_payer.h"

namespace vanu {

class PaymentRecovery;

/// One press of "Ok" or of a quick cash button. Lines and percentages are read from the store.
struct ScreenPayment {
    QString ticketId;
    /// One of `paymentNames`, or a payment type's name.
    QString paymentName;
    /// As the keypad shows it.
    QString tendered;
    std::optional<double> cashOut;
    /// The selected units, and what they come to with the ticket's percentages.
    LineSelection selection;
    double selectionTotal = 0;
    /// The paid total that the screen shows. It is reloaded when the stored one differs.
    std::optional<double> shownPaid;
    /// The screen was opened for a ticket that was split off another.
    bool splitTicket = false;
    /// Called when the screen must show the ticket anew, before any message about it.
    std::function<void()> reload = [] {};
};

/// One press of a fast pay button, once the cart has been saved as a ticket.
struct FastPayment {
    QString ticketId;
    /// `paymentNames::cash` or `paymentNames::card`.
    QString paymentName;
    /// Nothing stands for exactly the amount due.
    std::optional<double> tendered;
    /// The customer attached to the cart; else the ticket's own.
    std::optional<QString> customerId;
    std::function<void()> reload = [] {};
};

struct SettlementResult {
    /// This payment, or an earlier card payment of the ticket in its place.
    /// The screen then clears its tendered amount and its cash-out.
    bool recorded = false;
    /// Set once the ticket is settled: hand it to `leaveAfterPayment`.
    std::optional<NextScreen> next;
};

/// The payments show every message themselves, do not throw, and end when the last dialog that
/// they wait for has closed. While one runs, further calls do nothing.
class Settlement {
public:
    Settlement(const PaymentContext& context, PaymentTaker& taker, TicketPayer& payer,
               PaymentRecovery& recovery);

    [[nodiscard]] Task<SettlementResult> paymentUpdate(ScreenPayment payment);
    [[nodiscard]] Task<SettlementResult> fastPay(FastPayment payment);
    /// Before a debt leaves its ticket for an account or another ticket, where it could be paid a
    /// second time. Gives the result to end with, or nothing when that may go ahead.
    [[nodiscard]] Task<std::optional<SettlementResult>>
    resolveOpenPaymentOn(QString ticketId, NextScreenOptions leaving, std::function<void()> reload);

private:
    struct NewPayment {
        QString ticketId;
        QString paymentName;
        ChargeOptions options;
        NextScreenOptions leaving;
        std::function<void()> reload;
    };

    /// Looks into an open card payment that the new one would overwrite or pay a second time.
    /// Gives the result to end with, or nothing when the new payment may go ahead.
    [[nodiscard]] Task<std::optional<SettlementResult>> resolveOpenPayment(NewPayment payment);
    [[nodiscard]] Task<SettlementResult> guarded(std::function<Task<SettlementResult>()> pay,
                                                 std::function<void()> reload,
                                                 std::function<void()> printReceipt);
    [[nodiscard]] Task<SettlementResult> payFromScreen(ScreenPayment payment);
    [[nodiscard]] Task<SettlementResult> payFast(FastPayment payment);
    void kickDrawer(const QString& paymentName, const RecordedPayment& paid);
    [[nodiscard]] Task<> showClosingAmount(ScreenPayment payment, RecordedPayment paid,
                                           double change);
    [[nodiscard]] std::function<void()> receiptAction(const QString& ticketId);

    PaymentContext m_context;
    PaymentTaker& m_taker;
    TicketPayer& m_payer;
    PaymentRecovery& m_recovery;
    bool m_running = false;
};

} // namespace vanu
