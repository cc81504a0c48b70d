// The client of the Smart Connect service, which drives the card terminal paired with this
// register.
#pragma once

#include "base/task.h"

#include <QString>

#include <optional>

namespace vanu {

class PaymentPrompts;

/// Each operation gives the service's "TransactionResult", or nothing when it could not be learnt.
class SmartConnectController {
public:
    static constexpr char accepted[] = "OK-ACCEPTED";
    static constexpr char timedOut[] = "TIMEOUT";

    explicit SmartConnectController(PaymentPrompts& prompts) : m_prompts(prompts) {}

    [[nodiscard]] Task<std::optional<QString>> initialiseTransaction(double amount,
                                                                     bool customerFacing = false);

    /// The register's last transaction, which need not be the one that the caller has in mind.
    [[nodiscard]] Task<std::optional<QString>> lastTransaction();

    /// The terminal's receipt of the transaction that `initialiseTransaction` last saw end;
    /// empty when it gave none.
    [[nodiscard]] const QString& receipt() const { return m_receipt; }

private:
    PaymentPrompts& m_prompts;
    QString m_receipt;
};

} // namespace vanu
