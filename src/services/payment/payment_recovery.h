// Finds out what became of the payments that the journal holds open.
#pragma once

#include "base/clock.h"
#include "base/task.h"
#include "base/task_owner.h"
#include "services/payment/money_road.h"
#include "services/payment/payment_context.h"
#include "services/payment/payment_in_flight.h"

#include <QSet>

#include <map>

namespace vanu {

class PaymentIntegration;
class TicketPayer;

/// Both operations ask staff first, always end, and do not throw. An online payment that the
/// terminal gave up on while the customer could still pay, or that staff called unpaid, is asked
/// about in the background for `lateWindow`; one that nobody has answered for is then put to staff.
/// So is a kiosk's card payment of unknown outcome, whose device is asked with no dialog.
class PaymentRecovery : private TaskOwner {
public:
    enum class Finding {
        /// Staff chose "Cancel".
        NotQueried,
        StillOpen,
        NotCharged,
        Recorded,
    };

    static constexpr Milliseconds lateWindow = 30min;
    static constexpr Milliseconds lateCheckInterval = 10s;

    PaymentRecovery(const PaymentContext& context, PaymentIntegration& windcave,
                    TicketPayer& payer);

    /// At start-up, for every open attempt of this terminal. "Cancel" leaves it open. From then on
    /// the late online payments are checked.
    [[nodiscard]] Task<> run();
    /// While a customer waits to pay. "Cancel" leaves the attempt open.
    [[nodiscard]] Task<Finding> runBeforePayment(MoneyAttemptObject attempt);
    /// The attempts of `road` are recorded and followed up by `handler`, which outlives this.
    void addRoad(const QString& road, MoneyRoad& handler) { m_roads[road] = &handler; }

    [[nodiscard]] bool isRunning() const { return m_running > 0; }

private:
    enum class Occasion { StartUp, NewPayment };

    struct DeviceAnswer {
        bool charged = false;
        double cardSurcharge = 0;
    };

    [[nodiscard]] Task<Finding> resolve(MoneyAttemptObject attempt, Occasion occasion);
    [[nodiscard]] Task<Finding> oldPaymentStatus(PaymentInFlight payment, Occasion occasion);
    [[nodiscard]] Task<Finding> askTcpTerminal(PaymentInFlight payment, Occasion occasion);
    [[nodiscard]] Task<Finding> askWindcave(PaymentInFlight payment, Occasion occasion);
    [[nodiscard]] Task<Finding> askSmartConnect(PaymentInFlight payment, Occasion occasion);
    [[nodiscard]] Task<Finding> askOnline(PaymentInFlight payment);
    [[nodiscard]] Task<Finding> askRoad(MoneyRoad& road, PaymentInFlight payment);
    [[nodiscard]] Task<> followUpOwed();
    /// Nothing for a ticket's own payment.
    [[nodiscard]] MoneyRoad* roadOf(const PaymentInFlight& payment) const;
    /// "for ticket 12", or what the road says.
    [[nodiscard]] QString purposeOf(const PaymentInFlight& payment) const;
    /// Writes the record of a charged attempt, by its road. Throws.
    void record(const PaymentInFlight& payment, double cardSurcharge);
    /// Whether the gateway or the wallet reports the payment paid; nothing without an answer.
    [[nodiscard]] Task<std::optional<bool>> isPaidOnline(const MoneyAttemptObject& attempt);
    [[nodiscard]] Task<> checkLatePayments();
    [[nodiscard]] Task<> checkLatePaymentsOnce();
    /// The attempt as stored now, unless something has moved it on since it was read.
    [[nodiscard]] std::optional<MoneyAttemptObject>
    stillAwaited(const MoneyAttemptObject& attempt) const;
    /// The window of a page or a code has closed: paid, refused, or put to staff once.
    [[nodiscard]] Task<> endWindow(MoneyAttemptObject attempt);
    /// Records a late payment whatever was said before, finishes what it was for, and then tells
    /// staff, with the overpayment that it made.
    [[nodiscard]] Task<> recordLate(PaymentInFlight payment, double cardSurcharge = 0);
    /// A kiosk's card payment of unknown outcome: recorded once its device tells of the charge,
    /// so that the order goes to the kitchen; withdrawn, and staff told, once the device says it
    /// was not charged or the window closes with no word.
    [[nodiscard]] Task<> checkKioskCard(MoneyAttemptObject attempt);
    /// What the device says of the attempt, asked with no dialog; nothing when it does not tell.
    [[nodiscard]] Task<std::optional<DeviceAnswer>> askUnseen(MoneyAttemptObject attempt);
    [[nodiscard]] Task<Finding> finishIfAccepted(PaymentInFlight payment, QString question,
                                                 double cardSurcharge = 0);
    /// Nothing was charged: the attempt is closed. True when that withdrew a kiosk order.
    bool close(const PaymentInFlight& payment, const QString& note = {});
    /// A kiosk order that nothing paid, here or at the counter, is voided, and the counter hears
    /// of it. True when it was.
    bool withdrawKioskOrder(const QString& ticketId);
    [[nodiscard]] Task<> tell(QString message, QString title);
    /// What the background checks find of the ticket: on a kiosk, for the main terminal's staff.
    [[nodiscard]] Task<> tellInTheBackground(QString message, QString ticketId);

    PaymentContext m_context;
    PaymentIntegration& m_windcave;
    TicketPayer& m_payer;
    int m_running = 0;
    Timer m_lateChecks;
    bool m_checkingLate = false;
    bool m_checkAgain = false;
    std::map<QString, MoneyRoad*> m_roads;
    /// Late payments whose time is up, which staff have been asked about once.
    QSet<QString> m_putToStaff;
};

} // namespace vanu
