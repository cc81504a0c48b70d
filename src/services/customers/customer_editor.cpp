/*
 * Backs the customer form: suggests stored customers, checks the entries and writes them. Whether
 * there is a current customer decides between changing and adding, and lifts the checks of the
 * phone's form and uniqueness. `save` checks nothing itself, so `refusal` has to be asked first.
 * After a save the stored record is the current one, so that saving again changes it instead of
 * adding another.
 */
#include "services/customers/customer_editor.h"

#include "data/database_controller.h"
#include "data/edit_stamp.h"
#include "services/customers/contact_form.h"
#include "store/identity.h"

#include <algorithm>
#include <array>

namespace vanu {

CustomerEntries CustomerEntries::of(const CustomerObject& customer)
{
    return {.phone = customer.tel,
            .name = customer.name,
            .address = customer.addressLine1.value_or(""),
            .notes = customer.addressLine2.value_or(""),
            .zip = customer.zipCode.value_or(""),
            .email = customer.email};
}

bool CustomerEntries::isBlank() const
{
    return std::ranges::all_of(std::array{&phone, &name, &address, &notes, &zip, &email},
                               [](const QString* entry) { return entry->trimmed().isEmpty(); });
}

CustomerEditor::CustomerEditor(DatabaseController& db, const std::optional<QString>& customerId,
                               std::optional<QString> orderType)
    : m_db(db),
      m_orderType(std::move(orderType)),
      m_current(customerId ? db.customers().getCustomerById(customerId) : std::nullopt)
{}

std::vector<CustomerObject> CustomerEditor::suggestions(QString CustomerObject::* field,
                                                        const QString& text) const
{
    // Any value contains an empty text, so without this test an empty field would suggest everyone
    // that the search gives.
    if (text.isEmpty() || Pref::get(prefs::disableCustomerSearch))
        return {};
    std::vector<CustomerObject> found = m_db.customers().filterCustomer(text);
    // Narrows the hits to the field being typed in, so that digits typed as a name do not bring up
    // a customer who has them only in the phone number.
    std::erase_if(found, [&](const CustomerObject& customer) {
        return !(customer.*field).contains(text, Qt::CaseInsensitive);
    });
    return found;
}

bool CustomerEditor::isMandatory(const char* detail) const
{
    // Without an order type no detail is mandatory.
    return m_orderType && isCustomerInfoMandatory(*m_orderType, detail);
}

std::optional<QString> CustomerEditor::refusal(const CustomerEntries& entries) const
{
    // The first test that fails gives the message. The mandatory details are asked of a stored
    // customer too.
    if (isMandatory("Name") && entries.name.isEmpty())
        return "Please select customer Name to forward";
    if (isMandatory("Address") && entries.address.isEmpty())
        return customerAddressMissing;
    if (isMandatory("Telephone") && entries.phone.isEmpty())
        return customerTelephoneMissing;
    if (!m_current && entries.isBlank())
        return "Enter the customer's name, phone or another detail";
    // A stored customer's number is not tested further, so one that is shared or has another form
    // does not block a change of the address.
    if (m_current || entries.phone.isEmpty())
        return std::nullopt;
    if (!isPhoneNumber(entries.phone))
        return "Enter a valid Phone no";
    if (m_db.customers().isCustomerAvailableInThisPhoneNumber(entries.phone))
        return "Already a customer with this number";
    return std::nullopt;
}

CustomerObject CustomerEditor::save(const CustomerEntries& entries)
{
    // Fills a changed record and a new one alike. Fields not named here, such as the credit, keep
    // their stored values on a change.
    const auto enter = [&](CustomerObject& customer) {
        customer.userId = UiUtil::getUser();
        customer.tel = entries.phone;
        customer.name = entries.name;
        customer.addressLine1 = entries.address;
        customer.addressLine2 = entries.notes;
        customer.zipCode = entries.zip;
        customer.email = entries.email;
    };
    CustomerAccess& customers = m_db.customers();
    if (m_current)
        m_current = customers.editCustomer(m_current->customerId, enter);
    // Tested again instead of by "else": when the edit gives no record, the entries are added as a
    // new customer.
    if (!m_current) {
        const qint64 terminalId = utils::getCurrentTerminal();
        CustomerObject added{
            .customerId = newRecordKey(terminalId), .terminalId = terminalId, .loyality = 0};
        enter(added);
        customers.addCustomer(added);
        m_current = customers.getCustomerById(added.customerId);
    }
    // Throws if even the added customer could not be read back.
    return m_current.value();
}

} // namespace vanu
