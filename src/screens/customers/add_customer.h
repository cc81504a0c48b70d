// The customer form as a page that adds or changes a customer, and as a dialog that picks one.
#pragma once

#include "screens/shared/routes.h"
#include "ui/dialog.h"
#include "ui/page.h"

namespace vanu {

class CustomerForm;

class AddCustomer : public ui::PageOf<QString> {
public:
    explicit AddCustomer(const AddCustomerRoute& route);

private:
    void opened() override;
    void closed() override;
    void arrange(bool portrait) override;

    CustomerForm* m_form;
};

class PickCustomer : public ui::DialogOf<CustomerObject> {
public:
    explicit PickCustomer(const PickCustomerRoute& route);

private:
    void opened() override;
    void closed() override;
    void arrange(bool portrait) override;

    CustomerForm* m_form;
};

} // namespace vanu
