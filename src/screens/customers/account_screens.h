// A customer's account: their tickets as the back office holds them, their statement, paying off
// their pay-later tickets at once, and the list of every pay-later ticket.
#pragma once

#include "screens/shared/routes.h"
#include "services/customers/customer_account.h"
#include "ui/dialog.h"
#include "ui/page.h"

#include <QDateTime>

namespace vanu {

namespace ui {
class Label;
class TextField;
template <typename T>
class ListOf;
} // namespace ui

class TicketDetail;

/// A list beside the detail of its chosen ticket; in portrait, one of the two.
class TicketListPage : public ui::Page {
protected:
    /// The page's body: the list pane beside the detail.
    [[nodiscard]] QWidget* setPanes(QWidget* listPane, TicketDetail* detail);

    /// In portrait, from the list to the detail.
    void showDetail();
    void arrange(bool portrait) override;
    /// Leaves the detail first, in either orientation.
    void back() override;

private:
    void showPanes();

    QWidget* m_listPane = nullptr;
    TicketDetail* m_detail = nullptr;
    bool m_detailShown = false;
};

class TransactionScreen : public TicketListPage {
public:
    explicit TransactionScreen(const CustomerTransactionsRoute& route);

protected:
    void opened() override;
    /// In portrait, "Add Credit" is its icon alone.
    void arrange(bool portrait) override;

private:
    [[nodiscard]] Task<> loadDataFromApi();
    [[nodiscard]] Task<> addCredit();
    [[nodiscard]] Task<> records();
    [[nodiscard]] Task<> open(bool toPay);
    void select(int index);
    void print();
    /// The period is shown and picked, and narrows nothing.
    [[nodiscard]] ui::Button* periodButton(QDateTime TransactionScreen::* end, const char* form);

    QString m_customerId;
    QDateTime m_fromDate;
    QDateTime m_toDate;
    std::optional<CustomerAggragationRoot> m_aggregate;
    std::vector<TicketsObject> m_tickets;
    double m_amountToPay = 0;
    ui::Label* m_toPay;
    ui::Label* m_credits;
    ui::ListOf<TicketsObject>* m_list;
    TicketDetail* m_detail;
    ui::Button* m_addCredit;
    /// Empty until the account has come down.
    QWidget* m_body = nullptr;
};

class CustomerStatement : public ui::Page {
public:
    CustomerStatement(CustomerObject customer, CustomerAggragationRoot aggregate,
                      double amountToPay);

private:
    void printTo();

    CustomerObject m_customer;
    CustomerAggragationRoot m_aggregate;
    double m_amountToPay;
};

/// One payment over a customer's pay-later tickets, the rest as credit.
class PayAll : public ui::Dialog {
public:
    PayAll(std::vector<TicketsObject> tickets, QString customerId);

private:
    [[nodiscard]] Task<> paymentUpdate(QString paymentType);
    /// Whether a card road is open for the amount; it has said why not.
    [[nodiscard]] Task<bool> mayTakeCard(double amount);

    std::vector<TicketsObject> m_tickets;
    QString m_customerId;
    std::optional<CustomerObject> m_customer;
    double m_pending;
    ui::TextField* m_amount;
    bool m_running = false;
};

class PayLaterScreen : public TicketListPage {
public:
    PayLaterScreen();

protected:
    void opened() override;

private:
    void showTickets(std::vector<TicketsObject> tickets);
    void select(int index);
    void filterTickets(bool announce);
    [[nodiscard]] Task<> pay();

    ui::TextField* m_start;
    ui::TextField* m_end;
    ui::TextField* m_customer;
    ui::ListOf<TicketsObject>* m_list;
    TicketDetail* m_detail;
};

} // namespace vanu
