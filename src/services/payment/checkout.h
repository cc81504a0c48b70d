// One ticket while it is on the payment screen: what it comes to, which of its units are chosen,
// and the changes that staff can still make to it.
#pragma once

#include "base/json.h"
#include "base/typed_entry.h"
#include "services/payment/amount_entry.h"
#include "services/payment/settlement.h"
#include "store/pref_keys.h"

namespace vanu {

namespace prefs {
inline constexpr BoolPref payLaterVisibility{"PAY_LATER_VISIBILITY", true};
inline constexpr BoolPref offerCashOut{"CASH_OUT_WINDCAVE"};
} // namespace prefs

struct TicketDiscount {
    /// As it was typed.
    QString percent;
    QString reason;
    /// Of the chosen preset, which may be for some categories or products only.
    Json metaData;
};

/// Every change is stored at once, and what refuses one says why through the prompts.
class Checkout {
public:
    /// `paidUp` is called once the ticket has become "PAID" with no payment to end it.
    Checkout(DatabaseController& database, Prompts& prompts, QString ticketId,
             std::function<void()> paidUp);

    /// Reads the ticket anew and drops the selection. Adds today's automatic surcharge to a ticket
    /// that has none, and marks one paid that its payments cover. False when it is not stored.
    bool loadData();

    [[nodiscard]] const QString& ticketId() const { return m_ticketId; }
    [[nodiscard]] const TicketsObject& ticket() const { return m_bill.ticket; }
    /// Void ones included.
    [[nodiscard]] const std::vector<OrderModel>& lines() const { return m_lines; }
    [[nodiscard]] const std::optional<CustomerObject>& customer() const { return m_customer; }

    [[nodiscard]] double subtotal() const { return m_bill.subtotal; }
    [[nodiscard]] double total() const;
    [[nodiscard]] double due() const;
    /// Above 0 when the ticket has taken more than its total.
    [[nodiscard]] qint64 overpaidCents() const;
    /// Above 0 when its refunds exceed the money it took.
    [[nodiscard]] qint64 overRefundedCents() const;

    // Choosing units, to pay for them or to move them to a ticket of their own

    /// One more unit of the line, or none again once all that are unpaid were chosen.
    void selectOrder(const OrderModel& line);
    void clearSelection();
    [[nodiscard]] const LineSelection& selection() const { return m_selection; }
    [[nodiscard]] double selectedUnits(const OrderModel& line) const;
    /// With the ticket's percentages.
    [[nodiscard]] double selectionTotal() const;

    // Paying

    [[nodiscard]] AmountEntry& entry() { return m_entry; }
    [[nodiscard]] const AmountEntry& entry() const { return m_entry; }
    /// Opens the keypad with what the selection, or else the ticket, still costs.
    void choosePayment(const QString& paymentName);
    /// Closes the keypad without paying: nothing typed on it is left standing as tendered.
    void dismissKeypad();

    /// It goes with the next payment.
    [[nodiscard]] std::optional<double> cashOut() const { return m_cashOut; }
    void setCashOut(const QString& amount);
    /// What went with the latest payment of this visit.
    [[nodiscard]] std::optional<double> lastCashOut() const { return m_lastCashOut; }

    /// The tendered amount as a payment of that type.
    [[nodiscard]] ScreenPayment paymentBy(const QString& paymentName) const;
    void paymentRecorded();
    /// Before anything is asked: a ticket that a peer voided, refunded or merged is refused.
    [[nodiscard]] bool mayPayLater();
    /// No card is charged, so a typed cash-out cannot go with it; staff are told.
    void dropCashOutForPayLater();
    /// Puts the ticket on its customer's account, and tells staff what the credit paid. Gives
    /// where staff go next, unless it failed. The caller holds the customer across the shop.
    [[nodiscard]] std::optional<NextScreen> completePayLater();
    /// What the last pay later did with the credit, as staff are told once the screen is left.
    [[nodiscard]] std::optional<QString> takeCreditNote();

    // The whole ticket

    void setSurcharge(double percent);
    void setGratuity(const QString& percent);
    void discountTicket(const TicketDiscount& discount);
    [[nodiscard]] bool mayChangeCustomer();
    void updateTicketCustomer(const CustomerObject& customer);

    // One line

    void discountOrder(const OrderModel& line, const QString& percent);
    [[nodiscard]] bool mayVoid();
    void voidOrder(const OrderModel& line, const QString& reason);
    void changePrice(const OrderModel& line, const QString& unitPrice);

    // Splitting

    /// Moves the chosen units to a new ticket and gives its id, unless that is refused.
    [[nodiscard]] Task<std::optional<QString>> splitBill();
    /// Whether the selection is one line that can be cut into equal parts.
    [[nodiscard]] bool maySplitOrder();
    void splitOrder(int parts);

private:
    void sayCreditUsed(double used);
    std::optional<QString> m_creditNote;
    bool read();
    void applyAutomaticSurcharge();
    void checkPaidUp();
    void followAmountDue();
    void showAmountDue();
    [[nodiscard]] double exactAmount() const;

    void storePercent(double Adjustments::* which, double percent,
                      const std::optional<QString>& discountReason = {});
    void changePercent(double Adjustments::* which, double percent);
    /// Stores the change together with the subtotal that follows from it.
    void changeLines(const QString& failure, const std::function<void()>& change);
    /// The value, or nothing once staff are told why it is refused.
    [[nodiscard]] std::optional<double> accepted(const Entry& entry);

    DatabaseController& m_database;
    Prompts& m_prompts;
    QString m_ticketId;
    std::function<void()> m_paidUp;
    Bill m_bill;
    std::vector<OrderModel> m_lines;
    std::optional<CustomerObject> m_customer;
    LineSelection m_selection;
    AmountEntry m_entry;
    std::optional<double> m_cashOut;
    std::optional<double> m_lastCashOut;
    /// Set while the ticket is "PAID" only because nothing was left to pay.
    std::optional<QString> m_statusBeforePaidUp;
};

} // namespace vanu
