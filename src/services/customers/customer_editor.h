// Adds a customer, or changes a stored one, from the entries of the customer form.
#pragma once

#include "model/customer_object.h"
#include "store/pref.h"

#include <vector>

namespace vanu {

class DatabaseController;

namespace prefs {
inline constexpr BoolPref disableCustomerSearch{"DISABLE_CUSTOMER_SEARCH_ON_ADD_CUSTOMER"};
} // namespace prefs

/// Stored exactly as typed.
struct CustomerEntries {
    QString phone;
    QString name;
    QString address;
    QString notes;
    QString zip;
    QString email;

    [[nodiscard]] static CustomerEntries of(const CustomerObject& customer);
    /// Nothing in any entry but blanks: no customer to add.
    [[nodiscard]] bool isBlank() const;
};

class CustomerEditor {
public:
    /// Without a stored customer of that id, saving adds one. The mandatory fields are those of
    /// `orderType`.
    CustomerEditor(DatabaseController& db, const std::optional<QString>& customerId,
                   std::optional<QString> orderType = {});

    [[nodiscard]] const std::optional<CustomerObject>& current() const { return m_current; }
    /// Saving changes this customer from now on.
    void selectCustomer(CustomerObject customer) { m_current = std::move(customer); }

    /// The live customers whose `name` or `tel` holds the text, in any case.
    [[nodiscard]] std::vector<CustomerObject> suggestions(QString CustomerObject::* field,
                                                          const QString& text) const;

    /// Why the entries cannot be saved.
    [[nodiscard]] std::optional<QString> refusal(const CustomerEntries& entries) const;
    /// Changes nothing but the entries on the record as it is stored now, and gives that record.
    CustomerObject save(const CustomerEntries& entries);

private:
    [[nodiscard]] bool isMandatory(const char* detail) const;

    DatabaseController& m_db;
    std::optional<QString> m_orderType;
    std::optional<CustomerObject> m_current;
};

} // namespace vanu
