// Choosing stored customers: one, by search or by making a new one; or several, by their numbers.
#pragma once

#include "model/customer_object.h"
#include "screens/shared/routes.h"
#include "ui/dialog.h"

namespace vanu {

class CustomerList;
class DatabaseController;

namespace ui {
class TextField;
template <typename T>
class ListOf;
} // namespace ui

/// Gives the chosen customer; nothing when closed otherwise.
class CustomerSelect : public ui::DialogOf<CustomerObject> {
public:
    CustomerSelect();

protected:
    void opened() override;

private:
    void check(const QString& text);
    void select(const CustomerObject& customer);
    [[nodiscard]] Task<> addCustomer();
    [[nodiscard]] Task<> confirm();

    DatabaseController& m_db;
    ui::TextField* m_search;
    ui::Button* m_add;
    CustomerList* m_list;
    std::optional<CustomerObject> m_selected;
};

/// Gives the telephone numbers of the ticked customers, in the order they were ticked.
class PickCustomers : public ui::DialogOf<QStringList> {
public:
    PickCustomers();

private:
    QStringList m_picked;
    ui::ListOf<CustomerObject>* m_grid;
};

} // namespace vanu
