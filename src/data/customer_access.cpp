#include "data/customer_access.h"

#include "base/random.h"
#include "data/database_controller.h"
#include "data/edit_stamp.h"
#include "store/pref.h"

namespace vanu {

using Customer = CustomerObject;

bool isCustomerInfoMandatory(const QString& orderType, const char* detail)
{
    return Pref::getPrefBool(orderType + "_CUSTOMER_INFO_MANDATORY" + detail);
}

std::optional<Customer>
CustomerAccess::getCustomerById(const std::optional<QString>& customerId) const
{
    return m_db.box<Customer>().findBy(&Customer::customerId, customerId);
}

std::optional<Customer> CustomerAccess::getCustomerByPhone(const QString& tel,
                                                           const QString& name) const
{
    return m_db.box<Customer>()
        .query()
        .equal(&Customer::tel, tel)
        .equalIgnoringCase(&Customer::name, name)
        .first();
}

std::optional<Customer>
CustomerAccess::isCustomerAvailableInThisPhoneNumber(const QString& tel) const
{
    return m_db.box<Customer>().findBy(&Customer::tel, tel);
}

std::vector<Customer> CustomerAccess::getAllCustomer() const
{
    return m_db.box<Customer>().query().equal(&Customer::isDelete, 0).find();
}

std::vector<Customer> CustomerAccess::filterCustomer(const QString& text) const
{
    return m_db.box<Customer>()
        .query()
        .equal(&Customer::isDelete, 0)
        .search(text, &Customer::name, &Customer::email, &Customer::tel)
        .find();
}

std::vector<Customer> CustomerAccess::searchWithAddress(const QString& text) const
{
    return m_db.box<Customer>()
        .query()
        .search(text, &Customer::name, &Customer::tel, &Customer::addressLine1)
        .find();
}

qint64 CustomerAccess::addCustomer(Customer customer)
{
    customer.id = 0;
    put(customer);
    return customer.id;
}

void CustomerAccess::updateCustomer(const QString& customerId, Customer customer)
{
    if (const std::optional<Customer> stored = getCustomerById(customerId)) {
        customer.id = stored->id;
        put(customer);
    }
}

std::optional<Customer> CustomerAccess::editCustomer(const QString& customerId,
                                                     const std::function<void(Customer&)>& change)
{
    std::optional<Customer> customer = getCustomerById(customerId);
    if (customer) {
        change(*customer);
        customer->isSync = 0;
        put(*customer);
    }
    return customer;
}

void CustomerAccess::deleteCustomer(const Customer& customer)
{
    editCustomer(customer.customerId, [](Customer& stored) { stored.isDelete = 1; });
}

void CustomerAccess::savePromotionProgress(const QString& customerId, const QString& progress)
{
    if (std::optional<Customer> customer = getCustomerById(customerId)) {
        customer->cussstomerMapp = progress;
        m_db.box<Customer>().put(*customer);
    }
}

void CustomerAccess::updateCustomerCredit(const QString& customerId, double amount)
{
    editCustomer(customerId, [&](Customer& customer) { customer.credit += amount; });
}

void CustomerAccess::addCreditToCustomer(const QString& customerId, double amount,
                                         const QString& paymentName)
{
    if (!getCustomerById(customerId))
        return;
    PaymentRecordObject record = PaymentAccess::newRecord(paymentName, amount);
    // Unlike other ids, a top-up's begins with the sum of the two numbers.
    record.recordId = newRecordKey(record.terminalId + randomBelow(9999));
    record.customerId = customerId;
    record.credit = 1;
    m_db.transaction([&] {
        updateCustomerCredit(customerId, amount);
        m_db.payments().insertPaymentRecord(record);
    });
}

std::optional<PaymentRecordObject>
CustomerAccess::getLastPaymentRecordsByCustomer(const QString& customerId) const
{
    return m_db.box<PaymentRecordObject>()
        .query()
        .equal(&PaymentRecordObject::customerId, customerId)
        .orderByDescending(&PaymentRecordObject::id)
        .first();
}

void CustomerAccess::put(Customer& customer)
{
    m_db.box<Customer>().put(customer);
    m_db.relay().relayCustomerToOtherPos(customer.customerId);
}

} // namespace vanu
