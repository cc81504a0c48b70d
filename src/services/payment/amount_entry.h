// The tendered amount of the payment screen, and the keypad that edits it.
#pragma once

#include <QString>

#include <optional>

namespace vanu {

class AmountEntry {
public:
    /// As it was typed, so not always a number.
    [[nodiscard]] const QString& tendered() const { return m_tendered; }
    void setTendered(const QString& amount);
    /// Sets the amount that pays exactly.
    void offer(double amount);
    /// Whether the tendered amount is still the one that was offered.
    [[nodiscard]] bool isOffered() const { return m_offered; }

    /// The payment type whose keypad is open; empty while it is closed.
    [[nodiscard]] const QString& paymentName() const { return m_paymentName; }
    [[nodiscard]] bool isOpen() const { return !m_paymentName.isEmpty(); }
    void open(const QString& paymentName, double amount);
    /// The tendered amount stays.
    void close() { m_paymentName.clear(); }

    /// A digit, "00" or ".". The first key after opening replaces the amount.
    void incrementPay(const QString& key);
    void clearOneStep();
    void clear() { setTendered("0"); }

    /// One person's part of an equal split. It outlasts payments, so the next can pay the same.
    [[nodiscard]] const std::optional<QString>& splitShare() const { return m_splitShare; }
    /// `count` is the text that staff gave for the number of shares. Gives why it is refused,
    /// which leaves the amount as it was; empty when the share is made.
    [[nodiscard]] QString share(double due, const QString& count);
    void forgetShare() { m_splitShare.reset(); }

private:
    QString m_tendered = "0";
    QString m_paymentName;
    std::optional<QString> m_splitShare;
    bool m_typing = false;
    bool m_offered = false;
};

} // namespace vanu
