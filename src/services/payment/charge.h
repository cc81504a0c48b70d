// A sum to be taken from a customer, and how that went.
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace vanu {

/// The values of "PAYMENT_TYPE" that name a device. Any other takes cards without one.
namespace cardBackEnd {
inline constexpr char tcpTerminal[] = "EFTPOS";
inline constexpr char windcave[] = "WINCAVE";
inline constexpr char smartConnect[] = "smartConnect";
} // namespace cardBackEnd

/// A card device is about to be asked for money.
struct CardAttempt {
    QString backEnd;
    /// The TCP terminal's transaction id, or else the charge's reference.
    QString transactionId;
    std::optional<double> cashOut;
};

struct Charge {
    QString paymentName;
    double amount = 0;
    /// Dropped unless the payment is one that can charge it.
    std::optional<double> cashOut;
    /// What Windcave and the gateway file the payment under.
    QString reference;
    /// What the money is for, after its amount, when staff are asked about it: "for ticket 12".
    QString purpose;
    /// An earlier card payment has the same reference, and its approval could pass for this one's.
    bool referenceWasUsed = false;
    /// Called before anything is sent to a card device, which is not asked if this throws.
    std::function<void(const CardAttempt&)> beforeCardDevice;
    /// Called as soon as the gateway's order or the wallet's code is known, before the customer
    /// can pay it, with what the service can be asked by.
    std::function<void(const QString&)> onlineReference;
};

/// Where the callers differ. The defaults are the payment screen's.
struct ChargeOptions {
    enum class Display { PaymentDetails, WindcaveAlerts };

    /// With "EFTPOSENABLE" off, cards are taken without the TCP terminal.
    bool honoursEftposSwitch = false;
    /// An address that was never set is dialled; only an empty one is refused.
    bool dialsUnsetAddress = false;
    /// What "IP" and "PORT" read as while they were never set; such an address is not dialled.
    const char* unsetAddress = "0";
    /// Smart Connect's own "TIMEOUT" is put to staff; otherwise it is only shown.
    bool asksAfterCloudTimeout = true;
    bool soundsCloudRefusal = false;
    bool successClosesItself = true;
    Display display = Display::PaymentDetails;
};

/// How the gateway's page or the wallet's code ended.
struct OnlineEnding {
    enum class State {
        Paid,
        NotPaid,
        /// The terminal gave up waiting, while the customer may still pay.
        Open,
    };

    State state = State::NotPaid;
    /// What the service knows the payment by.
    QString reference;
};

struct ChargeResult {
    enum class Outcome {
        Taken,
        Refused,
        /// Stopped before any device was asked, or by staff.
        Cancelled,
        /// The card may have been charged.
        Unknown,
    };

    /// Nothing is shown for an empty text.
    struct Message {
        QString text;
        QString title;
        bool closesItself = false;
    };

    [[nodiscard]] bool isTaken() const { return outcome == Outcome::Taken; }

    Outcome outcome = Outcome::Cancelled;
    /// What the device added to the amount.
    double cardSurcharge = 0;
    std::optional<double> cashOut;
    /// A device took exactly the amount, so there is no change.
    bool exact = false;
    /// The start-up check should still ask the device about this payment.
    bool leftToRecovery = false;
    /// What an online service knows an unknown payment by, so that it can be asked later.
    QString reference;

    Message forStaff;
    Message forCustomer;
    bool soundsAlert = false;
};

} // namespace vanu
