// Customers and their accounts.
#pragma once

#include "model/customer_object.h"
#include "model/payment_record_object.h"

#include <functional>
#include <optional>

namespace vanu {

class DatabaseController;

/// Whether tickets of that type need a customer, or the customer's "Name", "Address" or
/// "Telephone".
[[nodiscard]] bool isCustomerInfoMandatory(const QString& orderType, const char* detail = "");

inline constexpr char customerAddressMissing[] = "Please add Customer Address forward";
inline constexpr char customerTelephoneMissing[] = "Please add Customer Telephone forward";

/// A customer's credit as this terminal reckons it: its base, and the marks of the base and of
/// the credit last sent or taken.
struct OwnCredit {
    double base = 0;
    std::optional<qint64> baseMark;
    std::optional<qint64> sentMark;
    /// False where the base is the back office's credit, as for a customer new here.
    bool reckonedHere = false;
    /// Which records the base counted, and which the credit that the reply brought says it
    /// counts, where it says.
    std::optional<QString> baseCounts;
    std::optional<QString> sentCounts;
};

/// Single look-ups also find deleted customers; lists leave them out. Written customers are
/// relayed, and a change of one who is not stored does nothing.
class CustomerAccess {
public:
    explicit CustomerAccess(DatabaseController& db) : m_db(db) {}

    [[nodiscard]] std::optional<CustomerObject>
    getCustomerById(const std::optional<QString>& customerId) const;
    /// The name may be in any case.
    [[nodiscard]] std::optional<CustomerObject> getCustomerByPhone(const QString& tel,
                                                                   const QString& name) const;
    [[nodiscard]] std::optional<CustomerObject>
    isCustomerAvailableInThisPhoneNumber(const QString& tel) const;
    [[nodiscard]] std::vector<CustomerObject> getAllCustomer() const;
    /// By part of the name, e-mail address or number, in any case.
    [[nodiscard]] std::vector<CustomerObject> filterCustomer(const QString& text) const;
    /// By part of the name, number or first address line, in any case; deleted customers too.
    [[nodiscard]] std::vector<CustomerObject> searchWithAddress(const QString& text) const;

    /// Stores the record as it is, in place of one with its `customerId`, and gives the store id.
    qint64 addCustomer(CustomerObject customer);
    /// Replaces the stored record whole. Prefer `editCustomer`, which cannot undo a change that
    /// was made since the record was read.
    void updateCustomer(const QString& customerId, CustomerObject customer);
    /// Changes the customer as stored now, marks them unsynced, and gives the result.
    std::optional<CustomerObject> editCustomer(const QString& customerId,
                                               const std::function<void(CustomerObject&)>& change);
    void deleteCustomer(const CustomerObject& customer);
    /// Writes `cussstomerMapp` alone, which is neither relayed nor sent up.
    void savePromotionProgress(const QString& customerId, const QString& progress);

    /// A top-up: its payment record and the credit written from it, in one transaction.
    void addCreditToCustomer(const QString& customerId, double amount, const QString& paymentName);

    // The account's ledger. The credit records of every terminal, added to the base, are the
    // truth; the stored `credit` follows them, as a ticket's `paid` follows its payment records.

    /// The customer's credit as the records have it, in cents: the base plus every credit record
    /// that arrived after its mark (`moneyLedger::creditCents`).
    [[nodiscard]] qint64 creditCents(const CustomerObject& customer) const;
    /// Whether a credit record of the customer may be missing at the back office: this
    /// terminal's that has not gone up, or a peer's that the peer has not said is up. Until none
    /// is, the customer waits, so that the credit it sends up counts only records that the back
    /// office has.
    [[nodiscard]] bool hasCreditToSendUp(const QString& customerId) const;
    /// Gives every customer of stored files from before the mark its mark, keeping its credit.
    /// Runs when the store opens.
    void markCreditBases();
    /// Writes `credit` from the records. For the transaction that wrote or received a credit
    /// record.
    void writeCreditFromRecords(const QString& customerId);
    /// The customers whose credit training money moves, before the training wipe.
    [[nodiscard]] QStringList customersWithTrainingCredit() const;
    /// After the training wipe: their credit is what the records left, and goes up no more than
    /// it would have without training.
    void forgetTrainingCredit(const QStringList& customerIds);
    /// A peer's copy: it changes the customer's details, never the credit, which stays this
    /// terminal's sum of the records.
    void receivePeerCopy(CustomerObject customer);
    /// The back office's copy, for `DownSyncWriter`. A credit that differs from the one it holds
    /// as far as this terminal knows (`CustomerObject::creditSent`) becomes the base, with this
    /// terminal's credit records that have not gone up yet; otherwise the copy changes the details
    /// alone. The details of a customer changed here and not sent up yet stay as they are here, and
    /// only such a credit is taken; gives false for a copy that then has nothing to store.
    /// `reckoned` is given the customer's own reckoning of its credit when the copy's credit is
    /// taken, for `takeBaseAgain`.
    bool admitBackOfficeCopy(CustomerObject& received, const std::optional<CustomerObject>& stored,
                             std::optional<OwnCredit>* reckoned = nullptr);
    /// Once a down-sync reply that brought the customer's new base is stored: the credit records
    /// that it brought, wherever it put them, and those that it showed the back office to have
    /// are in the credit sent. The base is taken again as the reply leaves them.
    /// `before` is the customer's own reckoning as the reply found it.
    void takeBaseAgain(const QString& customerId, const OwnCredit& before);
    /// The customers about to go up: each notes the credit that it goes with, and the newest
    /// record, for the case that the answer is lost. The copies are stored so.
    void noteCreditTried(std::vector<CustomerObject>& sending);
    /// The customers that the back office has now taken from this terminal: it holds the credit
    /// that each was sent with, which this terminal's base and records already count, so a copy
    /// of the back office that brings it back brings no new base.
    void noteCreditSentUp(const std::vector<CustomerObject>& sent);
    /// This terminal's credit records that the back office has now taken: its peers hear so, as
    /// until then they take them to be missing there.
    void tellPeersSentUp(const std::vector<PaymentRecordObject>& records);
    /// Folds the credit records that housekeeping is about to remove into their customers' bases.
    void foldCreditRecordsBefore(qint64 cutoff);
    [[nodiscard]] std::optional<PaymentRecordObject>
    getLastPaymentRecordsByCustomer(const QString& customerId) const;

private:
    void put(CustomerObject& customer);
    /// Gives `customer` the base of `stored`, or a first one at the newest record, and the credit
    /// that they come to.
    void keepLedger(CustomerObject& customer, const std::optional<CustomerObject>& stored) const;
    [[nodiscard]] std::vector<PaymentRecordObject> creditRecords(const QString& customerId) const;
    /// The credit without training money: what the back office is to hold.
    [[nodiscard]] qint64 realCreditCents(const CustomerObject& customer) const;
    /// The credit that the back office sent, `sentCents`, becomes the base, with the records on
    /// top that it does not count: those that its key (`sentCounts`) leaves out or, where it has
    /// none, those that it cannot have counted or, as the figures show, lacks, those of peers only
    /// where this terminal `reckonedHere` the credit that it had.
    void takeBackOfficeCredit(CustomerObject& customer, qint64 sentCents, bool reckonedHere,
                              const std::optional<QString>& sentCounts);
    /// The credit and the key of the records that it counts, as the base and the records have
    /// them.
    void writeLedger(CustomerObject& customer) const;
    /// The mark of a base taken now.
    [[nodiscard]] qint64 newestRecordId() const;
    /// Which credit records of this terminal no credit that the back office took from here
    /// counts, as `customer` knows what went up from here.
    [[nodiscard]] static std::function<bool(const PaymentRecordObject&)>
    ownUncountedIn(const CustomerObject& customer);
    /// Whether a credit record is a peer's, known to be up, that came here after the last credit
    /// that went up from here or was taken from the back office.
    [[nodiscard]] static std::function<bool(const PaymentRecordObject&)>
    peerUpSince(const CustomerObject& customer);

    DatabaseController& m_db;
};

} // namespace vanu
