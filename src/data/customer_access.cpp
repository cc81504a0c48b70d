#include "data/customer_access.h"

#include "base/iso_date.h"
#include "base/money.h"
#include "base/random.h"
#include "data/database_controller.h"
#include "data/edit_stamp.h"
#include "store/pref.h"

#include <functional>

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
    // Writing the record writes the credit.
    m_db.payments().insertPaymentRecord(record);
}

std::vector<PaymentRecordObject> CustomerAccess::creditRecords(const QString& customerId) const
{
    std::vector<PaymentRecordObject> records =
        m_db.box<PaymentRecordObject>()
            .query()
            .equal(&PaymentRecordObject::customerId, customerId)
            .find();
    std::erase_if(records, std::not_fn(&PaymentRecordObject::isCreditMovement));
    return records;
}

qint64 CustomerAccess::creditCents(const Customer& customer) const
{
    const qint64 since = customer.creditBaseAt.value_or(0);
    qint64 cents = toCents(customer.creditBase);
    for (const PaymentRecordObject& record : creditRecords(customer.customerId)) {
        if (record.date.value_or(0) > since)
            cents += toCents(record.amount);
    }
    return cents;
}

void CustomerAccess::keepLedger(Customer& customer, const std::optional<Customer>& stored) const
{
    if (stored && stored->creditBaseAt) {
        customer.creditBase = stored->creditBase;
        customer.creditBaseAt = stored->creditBaseAt;
    } else if (stored || !customer.creditBaseAt) {
        // A customer stored before the credit was a ledger, or one new here: its credit so far is
        // the base, less what the records known here add to it, so that every record counts once.
        const double credit = stored ? stored->credit : customer.credit;
        Customer counted = customer;
        counted.creditBase = 0;
        counted.creditBaseAt = 0;
        customer.creditBase = fromCents(toCents(credit) - creditCents(counted));
        customer.creditBaseAt = 0;
    }
    customer.credit = fromCents(creditCents(customer));
}

void CustomerAccess::writeCreditFromRecords(const QString& customerId)
{
    std::optional<Customer> customer = getCustomerById(customerId);
    if (!customer)
        return;
    const std::optional<Customer> stored = customer;
    keepLedger(*customer, stored);
    if (toCents(customer->credit) == toCents(stored->credit)
        && customer->creditBaseAt == stored->creditBaseAt)
        return;
    // The back office shows the account's credit, so it goes up again.
    customer->isSync = 0;
    m_db.box<Customer>().put(*customer);
}

void CustomerAccess::receivePeerCopy(Customer customer)
{
    const std::optional<Customer> stored = getCustomerById(customer.customerId);
    if (stored) {
        customer.cussstomerMapp = stored->cussstomerMapp;
    } else {
        // The peer's credit is the sum of the records it has; this terminal counts its own.
        customer.creditBase = 0;
        customer.creditBaseAt = 0;
    }
    m_db.transaction([&] {
        keepLedger(customer, stored);
        // A sender whose own flag is 0 uploads the record itself. Otherwise, an unsent local
        // record must stay unsent, or no terminal would ever upload it.
        customer.isSync = stored && stored->isSync == 0 && customer.isSync != 0 ? 0 : 1;
        customer.id = stored ? stored->id : 0;
        m_db.box<Customer>().put(customer);
    });
}

bool CustomerAccess::admitBackOfficeCopy(Customer& received, const std::optional<Customer>& stored)
{
    if (stored && stored->isSync == 0)
        return false;
    if (stored) {
        received.cussstomerMapp = stored->cussstomerMapp;
    } else {
        // The records of the customer that the back office had when it stored this copy are in
        // its credit. Without that moment, the credit stands for the records known here.
        const std::optional<QDateTime> storedAt =
            parseIsoDate(received.updatedAt.value_or(QString()));
        received.creditBase = received.credit;
        if (storedAt)
            received.creditBaseAt = storedAt->toMSecsSinceEpoch();
        else
            received.creditBaseAt.reset();
    }
    keepLedger(received, stored);
    return true;
}

void CustomerAccess::foldCreditRecordsBefore(qint64 cutoff)
{
    // As housekeeping chooses what to remove; a credit record belongs to no ticket.
    const auto leaves = [cutoff](const PaymentRecordObject& record) {
        return record.date.value_or(0) < cutoff && (record.isSync != 0 || record.trainingMode);
    };
    m_db.transaction([&] {
        for (Customer customer : m_db.box<Customer>().all()) {
            const std::vector<PaymentRecordObject> records = creditRecords(customer.customerId);
            keepLedger(customer, customer);
            const qint64 since = customer.creditBaseAt.value_or(0);
            qint64 until = since;
            for (const PaymentRecordObject& record : records) {
                if (leaves(record))
                    until = std::max(until, record.date.value_or(0));
            }
            if (until == since)
                continue;
            // Every record up to the newest that leaves goes into the base, those that stay as
            // well, so that each counts once, and one that comes again later not at all.
            qint64 base = toCents(customer.creditBase);
            for (const PaymentRecordObject& record : records) {
                if (const qint64 date = record.date.value_or(0); date > since && date <= until)
                    base += toCents(record.amount);
            }
            customer.creditBase = fromCents(base);
            customer.creditBaseAt = until;
            m_db.box<Customer>().put(customer);
        }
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
    // Whatever the caller read, the credit is the ledger's.
    keepLedger(customer, getCustomerById(customer.customerId));
    m_db.box<Customer>().put(customer);
    m_db.relay().relayCustomerToOtherPos(customer.customerId);
}

} // namespace vanu
