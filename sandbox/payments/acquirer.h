// The bank behind all the payment stand-ins: decides each transaction and keeps the ledger.
#pragma once

#include "base/clock.h"
#include "sandbox/json_file.h"

#include <deque>

namespace vanu::sandbox {

/// How the next transaction goes, whichever service takes it.
struct PaymentScript {
    enum Outcome {
        Approve,
        ApproveWithSignature,
        Decline,
        Busy,
        Cancel,
        /// The TCP terminal answers with its settlement reply, "90", and charges nothing.
        Settle,
        /// Charges at once, and cuts the connection that should bring the news.
        DropLink,
        /// Charges, and talks nonsense about it until `Acquirer::heal`.
        Garble,
    };

    Outcome outcome = Approve;
    /// Stays undecided until `Acquirer::heal`, as if the customer took their time.
    bool held = false;
    /// Only Windcave adds one.
    qint64 surchargeCents = 0;
    /// The TCP terminal gives its final code under another transaction's id.
    bool answersForAnother = false;
};

struct Transaction {
    [[nodiscard]] bool isCharged() const;

    QString service;
    QString reference;
    /// Negative for a refund.
    qint64 cents = 0;
    qint64 cashOutCents = 0;

    PaymentScript script;
    qint64 startedAt = 0;
    bool decided = false;
};

/// Unscripted, it approves after a moment, declines an amount ending in .51, and charges but drops
/// the link on one ending in .91.
class Acquirer {
public:
    using Console = std::function<void(const QString&)>;

    /// Still knows the charges that an earlier run wrote to the ledger.
    Acquirer(const QString& ledgerPath, Console console);

    /// Scripts queue up, one for each transaction.
    void script(PaymentScript script) { m_scripts.push_back(script); }
    /// Drops the scripts that no transaction has taken.
    void forgetScripts() { m_scripts.clear(); }
    /// Decides the held transactions and ends all garbling.
    void heal();

    /// All that were asked for, charged or not, in order.
    [[nodiscard]] const std::deque<Transaction>& transactions() const { return m_transactions; }
    /// The net sum that left customers' accounts, with surcharges and cash-outs; from the
    /// transaction with that index on.
    [[nodiscard]] qint64 chargedCents(std::size_t from = 0) const;

    // For the stand-ins.

    Transaction& begin(Transaction transaction);
    /// Does nothing once it is decided.
    void cancel(Transaction& transaction);
    /// The service's latest transaction, with that reference if one is given; or null.
    [[nodiscard]] Transaction* latest(const QString& service,
                                      const std::optional<QString>& reference = {});

private:
    [[nodiscard]] PaymentScript takeScript(qint64 cents);
    void decide(Transaction& transaction);

    JsonLines m_ledger;
    Console m_console;
    std::deque<PaymentScript> m_scripts;
    std::deque<Transaction> m_transactions;
    std::deque<Timer> m_decisions;
};

/// True once for a transaction that is to lose its link, which is an approved one from then on.
[[nodiscard]] bool takeLinkDrop(Transaction& transaction);

} // namespace vanu::sandbox
