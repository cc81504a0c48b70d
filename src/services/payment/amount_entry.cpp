/*
 * Holds the tendered amount as text and edits it key by key. Opening the keypad offers a sum, and
 * the first key then replaces it while later ones append. Each edit passes through setTendered,
 * which ends the offer.
 */
#include "services/payment/amount_entry.h"

#include "base/money.h"
#include "model/entry_fields.h"

#include <utility>

namespace vanu {
namespace {

// A barcode scanned into the keypad must not grow beyond what whole cents can hold.
constexpr int longestAmount = 12;

} // namespace

void AmountEntry::setTendered(const QString& amount)
{
    m_tendered = amount;
    m_offered = false;
}

void AmountEntry::offer(double amount)
{
    m_tendered = amountText(amount);
    m_offered = true;
    m_typing = false;
}

void AmountEntry::open(const QString& paymentName, double amount)
{
    m_paymentName = paymentName;
    offer(amount);
}

void AmountEntry::incrementPay(const QString& key)
{
    if (!std::exchange(m_typing, true))
        return setTendered(key);
    if ((key == "." && m_tendered.contains('.')) || m_tendered.size() >= longestAmount)
        return;
    const QString typed = m_tendered + key;
    // Drops one leading zero unless it belongs to a decimal: "0" then "5" gives "5", while "0"
    // then "." stays "0.".
    setTendered(typed.startsWith('0') && !typed.startsWith("0.") ? typed.mid(1) : typed);
}

void AmountEntry::clearOneStep()
{
    setTendered(m_tendered.size() > 1 ? m_tendered.chopped(1) : "0");
}

QString AmountEntry::share(double due, const QString& count)
{
    const Entry shares = readEntry(count, entryFields::splitCount);
    if (!shares.ok())
        return shares.problem;
    m_splitShare = amountText(due / *shares);
    setTendered(*m_splitShare);
    return {};
}

} // namespace vanu
