/*
 * Decides payments and keeps the charges on disk. A transaction gets its script in begin, which
 * settles it at once, after a short delay, or leaves it for heal or cancel; each way ends in
 * decide, which takes effect once per transaction. Charges from the ledger file join the same list
 * at the start, so sums and lookups span runs, while refused transactions last only for the run.
 */
#include "sandbox/payments/acquirer.h"

#include "base/money.h"

#include <ranges>

namespace vanu::sandbox {
namespace {

constexpr Milliseconds moment = 1200ms;

qint64 totalOf(const Transaction& transaction)
{
    return transaction.cents + transaction.cashOutCents + transaction.script.surchargeCents;
}

// chargeIn reads these keys back, so the two must change together. The outcome isn't written,
// since just charges get here.
Json ledgerLine(const Transaction& charge)
{
    return {{"at", charge.startedAt},
            {"service", charge.service},
            {"reference", charge.reference},
            {"cents", charge.cents},
            {"cashOutCents", charge.cashOutCents},
            {"surchargeCents", charge.script.surchargeCents}};
}

// Restored with the default outcome, Approve, and as decided, so it counts as charged and neither
// heal nor cancel can write it to the ledger again.
Transaction chargeIn(const Json& line)
{
    const auto number = [&](const char* key) {
        return valueAs<qint64>(member(line, key)).value_or(0);
    };
    return {.service = textOf(member(line, "service")),
            .reference = textOf(member(line, "reference")),
            .cents = number("cents"),
            .cashOutCents = number("cashOutCents"),
            .script = {.surchargeCents = number("surchargeCents")},
            .startedAt = number("at"),
            .decided = true};
}

} // namespace

// Lists the outcomes that take no money, so a new one counts as a charge unless it is added here.
bool Transaction::isCharged() const
{
    return decided && script.outcome != PaymentScript::Decline
           && script.outcome != PaymentScript::Busy && script.outcome != PaymentScript::Cancel
           && script.outcome != PaymentScript::Settle;
}

Acquirer::Acquirer(const QString& ledgerPath, Console console)
    : m_ledger(ledgerPath), m_console(std::move(console))
{
    m_ledger.forEach([this](const Json& line) { m_transactions.push_back(chargeIn(line)); });
}

void Acquirer::heal()
{
    for (Transaction& transaction : m_transactions) {
        // Both outcomes count as charged, so this changes the answers and not the sums.
        if (transaction.script.outcome == PaymentScript::Garble)
            transaction.script.outcome = PaymentScript::Approve;
        decide(transaction);
    }
}

qint64 Acquirer::chargedCents(std::size_t from) const
{
    qint64 sum = 0;
    // Indexes include the charges restored from the ledger, so a caller after new ones starts from
    // an earlier size of transactions().
    for (std::size_t index = from; index < m_transactions.size(); ++index)
        sum += m_transactions[index].isCharged() ? totalOf(m_transactions[index]) : 0;
    return sum;
}

Transaction& Acquirer::begin(Transaction transaction)
{
    // Without abs a refund of -1051 would leave -51, not 51, and miss the rule for declined
    // amounts.
    transaction.script = takeScript(std::abs(transaction.cents) + transaction.cashOutCents);
    transaction.startedAt = Clock::nowMs();
    // The timer and the caller hold on to this reference, which a deque keeps valid as more
    // transactions are added.
    Transaction& running = m_transactions.emplace_back(std::move(transaction));
    const PaymentScript::Outcome outcome = running.script.outcome;
    if (outcome == PaymentScript::Busy || outcome == PaymentScript::DropLink)
        decide(running);
    else if (!running.script.held)
        m_decisions.emplace_back().startOnce(moment, [this, &running] { decide(running); });
    return running;
}

void Acquirer::cancel(Transaction& transaction)
{
    // A decided transaction keeps its outcome, so a late cancel can't undo a charge.
    if (!transaction.decided)
        transaction.script.outcome = PaymentScript::Cancel;
    decide(transaction);
}

Transaction* Acquirer::latest(const QString& service, const std::optional<QString>& reference)
{
    for (Transaction& transaction : std::views::reverse(m_transactions)) {
        if (transaction.service == service && (!reference || transaction.reference == *reference))
            return &transaction;
    }
    return nullptr;
}

PaymentScript Acquirer::takeScript(qint64 cents)
{
    // A queued script wins over the amount. Without one, 2051 cents are declined and 1091 are
    // charged with the link dropped.
    if (!m_scripts.empty()) {
        const PaymentScript script = m_scripts.front();
        m_scripts.pop_front();
        return script;
    }
    if (cents % 100 == 51)
        return {PaymentScript::Decline};
    return {cents % 100 == 91 ? PaymentScript::DropLink : PaymentScript::Approve};
}

void Acquirer::decide(Transaction& transaction)
{
    // The flag is set before isCharged is asked, which is false for an undecided transaction.
    if (std::exchange(transaction.decided, true))
        return;
    if (transaction.isCharged())
        m_ledger.append(ledgerLine(transaction));
    m_console(QString("%1: %2 %3")
                  .arg(transaction.service, transaction.isCharged() ? "charged" : "refused",
                       moneyText(fromCents(totalOf(transaction)))));
}

bool takeLinkDrop(Transaction& transaction)
{
    if (transaction.script.outcome != PaymentScript::DropLink)
        return false;
    // The charge stands, and the next call returns false, so the link is lost once.
    transaction.script.outcome = PaymentScript::Approve;
    return true;
}

} // namespace vanu::sandbox
