// A customer's vouchers as the back office holds them: as a page to sell and reprint, and as a
// dialog that gives the code of the one tapped.
#pragma once

#include "model/customer_object.h"
#include "screens/shared/routes.h"
#include "ui/dialog.h"
#include "ui/page.h"

namespace vanu {

class VoucherCards;
class VoucherController;

/// The customer button over the cards. It loads the vouchers of whoever is on the button.
class VoucherPanel : public QWidget {
public:
    VoucherPanel(ui::View& view, const std::optional<QString>& customerId);

    [[nodiscard]] VoucherCards& cards() const { return *m_cards; }
    [[nodiscard]] const std::optional<CustomerObject>& customer() const { return m_customer; }
    [[nodiscard]] Task<> load();
    [[nodiscard]] Task<> chooseCustomer();
    /// Sells one to the customer on the button, and then shows theirs.
    [[nodiscard]] Task<> add();

private:
    void showCustomer();

    ui::View& m_view;
    VoucherController& m_vouchers;
    std::optional<CustomerObject> m_customer;
    /// Whose vouchers are asked for: the id the view was opened with, even when no customer of
    /// that id is stored here, until another customer is chosen.
    QString m_customerId;
    ui::Button* m_customerButton;
    VoucherCards* m_cards;
};

class VouchersScreen : public ui::Page {
public:
    explicit VouchersScreen(const CustomerVouchersRoute& route);

protected:
    void opened() override;

private:
    VoucherPanel* m_panel;
};

/// Gives the tapped voucher's code.
class VoucherPicker : public ui::DialogOf<QString> {
public:
    explicit VoucherPicker(QString customerId);

protected:
    void opened() override;

private:
    VoucherPanel* m_panel;
};

} // namespace vanu
