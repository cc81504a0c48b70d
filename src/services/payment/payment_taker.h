// The first step of every payment: takes the money by whatever means the payment's name stands for.
#pragma once

#include "data/payment_journal.h"
#include "services/payment/charge.h"
#include "services/payment/payment_integration.h"
#include "services/payment/pin_controller.h"
#include "services/payment/razorpay_controller.h"
#include "services/payment/smart_connect_controller.h"

#include <QObject>

namespace vanu {

/// A charge whose journal row the caller's record names.
struct JournaledCharge {
    ChargeResult result;
    /// Nothing where no device or service took part, so that no row was needed.
    std::optional<QString> attemptId;
};

/// Call `take`, record what it gives, and only then `announce`: no message may stand between a
/// charge and its record.
class PaymentTaker : public QObject {
    Q_OBJECT

public:
    PaymentTaker(const PaymentContext& context, PaymentIntegration& windcave);

    /// Where a device leaves the outcome open, staff are asked to accept or decline the payment.
    [[nodiscard]] Task<ChargeResult> take(Charge charge, ChargeOptions options);
    [[nodiscard]] Task<> announce(ChargeResult result, QString paymentName, ChargeOptions options);
    /// `take`, under a row of the journal: the row is "taken" when the charge is, and the record
    /// that the caller writes names its id. `stored` sees the row once it is stored, before any
    /// device is asked, and the charge's own `beforeCardDevice` still runs. Throws
    /// AttemptStillOpen, having asked nothing, while the device has an open attempt.
    [[nodiscard]] Task<JournaledCharge>
    takeJournaled(AttemptStart start, Charge charge, ChargeOptions options,
                  std::function<void(const MoneyAttemptObject&)> stored = {});

    /// Whether such a payment goes to a card device.
    [[nodiscard]] static bool usesCardDevice(const QString& paymentName,
                                             const ChargeOptions& options);
    /// The device or service that such a payment goes to, which the journal keeps its attempts
    /// under; nothing for money that is simply handed over.
    [[nodiscard]] static std::optional<QString> deviceFor(const QString& paymentName,
                                                          const ChargeOptions& options);
    /// The gateway or the wallet, which the journal names by the payment name.
    [[nodiscard]] static bool isOnline(const QString& paymentName);
    [[nodiscard]] bool isTaking() const { return m_running > 0; }

signals:
    /// Staff have been told that the card terminal is not set up.
    void paymentSettingsNeeded();

private:
    [[nodiscard]] Task<ChargeResult> takeByCard(Charge charge, ChargeOptions options);
    [[nodiscard]] Task<ChargeResult> takeByTcpTerminal(Charge charge, ChargeOptions options);
    [[nodiscard]] Task<ChargeResult> takeByWindcave(Charge charge, ChargeOptions options);
    [[nodiscard]] Task<ChargeResult> takeBySmartConnect(Charge charge, ChargeOptions options);
    [[nodiscard]] Task<ChargeResult> takeOnline(Charge charge);

    [[nodiscard]] Task<ChargeResult> askStaff(QString question, QString title);
    void warnOfOpenOutcome(const ChargeOptions& options);
    void tellCustomer(const ChargeResult::Message& message, const QString& paymentName,
                      const ChargeOptions& options);

    PaymentContext m_context;
    PaymentIntegration& m_windcave;
    SmartConnectController m_smartConnect;
    RazorpayController m_gateway;
    PinController m_wallet;
    int m_running = 0;
};

} // namespace vanu
