// What the payment settings ask of the card devices outside a payment: the TCP terminal's log-on
// and settlement, and the pairing of the register with a Smart Connect terminal.
#pragma once

#include "base/task.h"
#include "protocol/card_terminal/card_connection.h"

namespace vanu {

namespace PaymentUtil {

/// Sends one log-on frame and closes the connection 5 seconds later; the reply is not read.
/// PAYMENT_FAILED when the terminal cannot be reached.
[[nodiscard]] Task<PaymentStatus> verifoneLogon(CardTerminalAddress address, QString transactionId);
/// Asks the terminal at the stored address for a settlement, through the local relay service.
/// A time-out, an error status or a failed connection is PAYMENT_FAILED.
[[nodiscard]] Task<PaymentStatus> printSettlement();

} // namespace PaymentUtil

struct PairingOutcome {
    bool paired = false;
    /// The service's answer, or why none came.
    QString message;
};

/// Registers the register under a new id with the terminal of that pairing key. The id is
/// stored only once the service has taken it, so a failed attempt keeps the working pairing.
[[nodiscard]] Task<PairingOutcome> pairTerminal(QString pairingKey);

} // namespace vanu
