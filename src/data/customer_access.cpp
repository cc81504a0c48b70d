#include "data/customer_access.h"

#include "base/log.h"
#include "base/money.h"
#include "base/random.h"
#include "data/database_controller.h"
#include "data/edit_stamp.h"
#include "model/folded_credit_object.h"
#include "model/ledger.h"
#include "store/identity.h"
#include "store/pref.h"

#include <QSet>

#include <algorithm>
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
    // A record that housekeeping folded into the base and that came again is in the base.
    QSet<QString> folded;
    for (const FoldedCreditObject& record : m_db.box<FoldedCreditObject>()
                                                .query()
                                                .equal(&FoldedCreditObject::customerId, customerId)
                                                .find())
        folded << record.recordId;
    std::erase_if(records, [&](const PaymentRecordObject& record) {
        return folded.contains(record.recordId);
    });
    return records;
}

qint64 CustomerAccess::newestRecordId() const
{
    const std::optional<PaymentRecordObject> newest =
        m_db.box<PaymentRecordObject>().query().orderByDescending(&PaymentRecordObject::id).first();
    return newest ? newest->id : 0;
}

qint64 CustomerAccess::creditCents(const Customer& customer) const
{
    return moneyLedger::creditCents(customer, creditRecords(customer.customerId));
}

bool CustomerAccess::hasCreditToSendUp(const QString& customerId) const
{
    return std::ranges::any_of(creditRecords(customerId), &moneyLedger::awaitsBackOffice);
}

qint64 CustomerAccess::realCreditCents(const Customer& customer) const
{
    std::vector<PaymentRecordObject> records = creditRecords(customer.customerId);
    std::erase_if(records, &PaymentRecordObject::trainingMode);
    return moneyLedger::creditCents(customer, records);
}

void CustomerAccess::keepLedger(Customer& customer, const std::optional<Customer>& stored) const
{
    if (stored && stored->creditBaseMark) {
        customer.creditBase = stored->creditBase;
        customer.creditBaseAt = stored->creditBaseAt;
        customer.creditBaseMark = stored->creditBaseMark;
        customer.creditSent = stored->creditSent;
        customer.creditSentMark = stored->creditSentMark;
        customer.creditTried = stored->creditTried;
        customer.creditTriedMark = stored->creditTriedMark;
        customer.creditBaseCounts = stored->creditBaseCounts;
    } else if (!customer.creditBaseMark) {
        // A customer new here, or stored before the mark: its credit so far is the base, and
        // every record known here is in it, so that each counts once. An amount that no till can
        // take is no money.
        const double arrived = stored ? stored->credit : customer.credit;
        const bool noMoney = exceedsTillLimit(arrived);
        if (noMoney)
            qCWarning(logSync) << "A credit beyond the till's limit is left out:"
                               << customer.customerId;
        customer.creditBase = noMoney ? 0 : arrived;
        customer.creditBaseMark = newestRecordId();
        customer.creditBaseCounts =
            moneyLedger::creditCountsOf({}, creditRecords(customer.customerId),
                                        utils::getCurrentTerminal())
                .text();
    }
    writeLedger(customer);
}

void CustomerAccess::writeLedger(Customer& customer) const
{
    const std::vector<PaymentRecordObject> records = creditRecords(customer.customerId);
    const qint64 cents = moneyLedger::creditCents(customer, records);
    customer.credit = fromCents(cents);
    CreditCounts counts =
        moneyLedger::creditCountsOf(customer, records, utils::getCurrentTerminal());
    counts.creditCents = cents;
    customer.creditCounts = counts.text();
}

void CustomerAccess::markCreditBases()
{
    m_db.transaction([&] {
        for (Customer customer :
             m_db.box<Customer>().query().where("creditBaseMark IS NULL").find()) {
            // A base that stood for a date of the back office's clock was the credit it sent.
            if (customer.creditBaseAt.value_or(0) > 0)
                customer.creditSent = customer.creditBase;
            keepLedger(customer, customer);
            m_db.box<Customer>().put(customer);
        }
    });
}

void CustomerAccess::writeCreditFromRecords(const QString& customerId)
{
    std::optional<Customer> customer = getCustomerById(customerId);
    if (!customer)
        return;
    const std::optional<Customer> stored = customer;
    keepLedger(*customer, stored);
    const bool moved = toCents(customer->credit) != toCents(stored->credit)
                       || customer->creditBaseMark != stored->creditBaseMark;
    if (!moved && customer->creditCounts == stored->creditCounts)
        return;
    // The back office shows the account's credit, so it goes up again; what moves it in training
    // mode is training money, which the back office never hears of. Records that leave it as it
    // was, as one of nothing, change what it counts and not what it says.
    if (moved && !UiUtil::trainingMode())
        customer->isSync = 0;
    m_db.box<Customer>().put(*customer);
}

QStringList CustomerAccess::customersWithTrainingCredit() const
{
    QStringList customers;
    for (const PaymentRecordObject& record : m_db.box<PaymentRecordObject>()
                                                 .query()
                                                 .equal(&PaymentRecordObject::trainingMode, true)
                                                 .find()) {
        if (record.isCreditMovement() && !customers.contains(*record.customerId))
            customers << *record.customerId;
    }
    return customers;
}

void CustomerAccess::forgetTrainingCredit(const QStringList& customerIds)
{
    for (const QString& customerId : customerIds) {
        std::optional<Customer> customer = getCustomerById(customerId);
        if (!customer)
            continue;
        writeLedger(*customer);
        m_db.box<Customer>().put(*customer);
    }
}

void CustomerAccess::receivePeerCopy(Customer customer)
{
    const std::optional<Customer> stored = getCustomerById(customer.customerId);
    if (stored) {
        customer.cussstomerMapp = stored->cussstomerMapp;
    } else {
        // The peer's credit is the sum of the records it has; this terminal counts its own.
        customer.creditBase = 0;
        customer.creditBaseMark = 0;
        customer.creditSent.reset();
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

bool CustomerAccess::admitBackOfficeCopy(Customer& received, const std::optional<Customer>& stored,
                                         std::optional<OwnCredit>* reckoned)
{
    const double sent = received.credit;
    const std::optional<QString> sentCounts = received.creditCounts;
    // A change of the details made here goes up first; until then the back office's details are
    // older than it, and only a credit that it changed is taken.
    const bool changedHere = stored && stored->isSync == 0;
    if (changedHere)
        received = *stored;
    else if (stored)
        received.cussstomerMapp = stored->cussstomerMapp;
    // A customer new here takes the credit sent as its first base, unless it is beyond the
    // till's limit.
    keepLedger(received, stored);
    if (exceedsTillLimit(sent)) {
        if (stored)
            qCWarning(logSync) << "A credit beyond the till's limit is left out:"
                               << received.customerId;
        return !changedHere;
    }
    // The credit sent up last, whose answer was lost, has come back: the back office took it,
    // and this terminal's records count in it as they do here.
    const bool triedTaken =
        stored && stored->creditTried && toCents(*stored->creditTried) == toCents(sent);
    if (triedTaken) {
        received.creditSent = sent;
        received.creditSentMark = stored->creditTriedMark;
        received.creditTried.reset();
    }
    const bool otherCredit =
        !triedTaken
        && (!stored || !stored->creditSent || toCents(*stored->creditSent) != toCents(sent));
    if (otherCredit) {
        const bool reckonedHere = stored && stored->creditBaseMark;
        if (reckoned)
            *reckoned = OwnCredit{.base = received.creditBase,
                                  .baseMark = received.creditBaseMark,
                                  .sentMark = received.creditSentMark,
                                  .reckonedHere = reckonedHere,
                                  .baseCounts = received.creditBaseCounts,
                                  .sentCounts = sentCounts};
        takeBackOfficeCredit(received, toCents(sent), reckonedHere, sentCounts);
    } else if (changedHere)
        return false;
    // What the back office could not have counted goes up with the customer.
    if (realCreditCents(received) != toCents(sent))
        received.isSync = 0;
    return true;
}

void CustomerAccess::takeBaseAgain(const QString& customerId, const OwnCredit& before)
{
    std::optional<Customer> customer = getCustomerById(customerId);
    if (!customer || !customer->creditSent)
        return;
    // The reckoning that the reply found, with the records that it brought on top.
    customer->creditBase = before.base;
    customer->creditBaseMark = before.baseMark;
    customer->creditSentMark = before.sentMark;
    customer->creditBaseCounts = before.baseCounts;
    takeBackOfficeCredit(*customer, toCents(*customer->creditSent), before.reckonedHere,
                         before.sentCounts);
    m_db.box<Customer>().put(*customer);
}

void CustomerAccess::takeBackOfficeCredit(Customer& customer, qint64 sentCents, bool reckonedHere,
                                          const std::optional<QString>& sentCounts)
{
    const std::vector<PaymentRecordObject> records = creditRecords(customer.customerId);
    const qint64 terminal = utils::getCurrentTerminal();
    customer.creditTried.reset();
    // A credit that says which records it counts needs no guess: the others are on top of it.
    const std::optional<CreditCounts> counts = CreditCounts::read(sentCounts);
    if (counts && counts->tells(sentCents)) {
        customer.creditSentMark = newestRecordId();
        moneyLedger::takeBackOfficeBase(customer, sentCents, records, *customer.creditSentMark, {},
                                        counts, terminal);
        writeLedger(customer);
        return;
    }
    const auto ownUncounted = ownUncountedIn(customer);
    const auto peerUp = peerUpSince(customer);
    // What a credit that counts every record known to be up comes to, and those of the records
    // that such a credit may lack.
    const qint64 here = realCreditCents(customer);
    qint64 upCents = here;
    qint64 ownCents = 0;
    qint64 ownUpCents = 0;
    qint64 peerCents = 0;
    for (const PaymentRecordObject& record : records) {
        const qint64 cents = toCents(record.amount);
        const bool awaits = moneyLedger::awaitsBackOffice(record);
        if (awaits)
            upCents -= cents;
        if (ownUncounted(record)) {
            ownCents += cents;
            if (!awaits)
                ownUpCents += cents;
        }
        if (peerUp(record))
            peerCents += cents;
    }
    // This terminal's records that no credit sent from here counts yet are in a credit from
    // elsewhere that a peer sent knowing of them, or that the back office's staff gave, and not
    // in one that a peer sent before it heard of them. Only the figures tell the two apart: a
    // credit short of what counts every record known to be up by exactly what those of them come
    // to lacks them; any other is taken to count them. Those still to go up, this terminal's or a
    // peer's, are on top of it either way.
    const bool lacksOwn = ownCents != 0 && sentCents != here && sentCents == upCents - ownUpCents;
    // So may a peer's records that have come to be known up since this terminal last sent or
    // took a credit: the back office has them before the credit that counts them, which their
    // owner sends once it hears that they are up. Again only the figures tell, where this
    // terminal reckoned the credit itself: a credit short of what counts every record known to be
    // up by exactly what those come to, or those and this terminal's, lacks them.
    const bool peersMayLack = reckonedHere && !lacksOwn && peerCents != 0 && sentCents != upCents;
    const bool lacksPeers = peersMayLack && sentCents == upCents - peerCents;
    const bool lacksPeersAndOwn = peersMayLack && !lacksPeers && ownUpCents != 0
                                  && sentCents == upCents - peerCents - ownUpCents;
    const qint64 newest = newestRecordId();
    if (!lacksOwn && !lacksPeersAndOwn)
        customer.creditSentMark = newest;
    const auto lacked = [&, own = ownUncountedIn(customer)](const PaymentRecordObject& record) {
        return own(record) || ((lacksPeers || lacksPeersAndOwn) && peerUp(record));
    };
    moneyLedger::takeBackOfficeBase(customer, sentCents, records, newest, lacked, {}, terminal);
    writeLedger(customer);
}

std::function<bool(const PaymentRecordObject&)>
CustomerAccess::peerUpSince(const Customer& customer)
{
    return [sentMark = customer.creditSentMark.value_or(0),
            terminal = utils::getCurrentTerminal()](const PaymentRecordObject& record) {
        return record.terminalId != terminal && record.id > sentMark
               && !moneyLedger::awaitsBackOffice(record) && !record.trainingMode;
    };
}

std::function<bool(const PaymentRecordObject&)>
CustomerAccess::ownUncountedIn(const Customer& customer)
{
    return [sentMark = customer.creditSentMark.value_or(0),
            terminal = utils::getCurrentTerminal()](const PaymentRecordObject& record) {
        return record.terminalId == terminal && record.id > sentMark && !record.trainingMode;
    };
}

void CustomerAccess::noteCreditTried(std::vector<Customer>& sending)
{
    const qint64 newest = newestRecordId();
    m_db.transaction([&] {
        for (Customer& copy : sending) {
            copy.creditTried = copy.credit;
            copy.creditTriedMark = newest;
            m_db.box<Customer>().put(copy);
            // As stored now, so that the answer marks this copy sent.
            copy = m_db.box<Customer>().get(copy.id).value_or(copy);
        }
    });
}

void CustomerAccess::noteCreditSentUp(const std::vector<Customer>& sent)
{
    m_db.transaction([&] {
        for (const Customer& copy : sent) {
            // Changed here since or not, the back office holds what it was sent.
            if (std::optional<Customer> customer = getCustomerById(copy.customerId)) {
                customer->creditSent = copy.credit;
                customer->creditSentMark = copy.creditTriedMark;
                customer->creditTried.reset();
                m_db.box<Customer>().put(*customer);
            }
        }
    });
}

void CustomerAccess::tellPeersSentUp(const std::vector<PaymentRecordObject>& records)
{
    // The relay sends each as it is stored now, with its flag.
    for (const PaymentRecordObject& record : records) {
        if (record.isCreditMovement())
            m_db.relay().relayPaymentRecordToOtherPos(record.recordId);
    }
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
            qint64 until = 0;
            for (const PaymentRecordObject& record : records) {
                if (!leaves(record))
                    continue;
                until = std::max(until, record.id);
                m_db.box<FoldedCreditObject>().put(
                    {.recordId = record.recordId, .customerId = customer.customerId});
            }
            const std::optional<qint64> since = customer.creditBaseMark;
            // Every record up to the newest that leaves goes into the base, those that stay as
            // well, so that each counts once.
            moneyLedger::foldInto(customer, records, until, utils::getCurrentTerminal());
            if (customer.creditBaseMark != since)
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
    m_db.transaction([&] {
        keepLedger(customer, getCustomerById(customer.customerId));
        m_db.box<Customer>().put(customer);
        m_db.relay().relayCustomerToOtherPos(customer.customerId);
    });
}

} // namespace vanu
