// The stand-in for the back office's REST interface.
#pragma once

#include "sandbox/account_service.h"

#include <QHash>

#include <map>
#include <set>

namespace vanu::sandbox {

/// Tables go by the names in table_list.cpp, which for a synced table is its path: "product",
/// "ticket", "orders", "paymentrecord". A terminal gets a change at its next sync of that table.
class BackOffice : public AccountService {
public:
    BackOffice(PortBook& ports, RequestLog& log, Ledger& ledger);

    /// What the table holds now: one row per record, however often it was posted.
    [[nodiscard]] Json rows(const QString& table) const { return m_ledger.rows(table); }
    [[nodiscard]] std::size_t count(const QString& table) const { return m_ledger.count(table); }
    /// The first row with that value in the member, or null.
    [[nodiscard]] Json find(const QString& table, std::string_view key, const Json& value) const
    {
        return m_ledger.find(table, key, value);
    }
    /// Every record that terminals posted to the table, repeats included, as it came: a real back
    /// office may store each create it receives, so a record sent twice under two keys shows here.
    [[nodiscard]] const Json& received(const QString& table) const
    {
        return m_ledger.received(table);
    }
    /// Every record sent to the path, as it was sent, repeats and refused ones included.
    [[nodiscard]] Json posted(const QString& path) const;

    /// Adds a row, or changes the given members of the row with the same key.
    void put(const QString& table, const Json& row) { m_ledger.put(table, row); }
    /// For use before a terminal's first sync; afterwards, put "is_delete".
    void clear(const QString& table) { m_ledger.clear(table); }

    /// A terminal of that name, as one registered under a new name makes; gives its id. A shop
    /// that has one of that name keeps it.
    qint64 addTerminal(const QString& name);

    /// For every terminal. It holds over what a terminal posts until that terminal has fetched it.
    void setPreference(const QString& key, const Json& value);
    /// For one terminal, in every full copy of its preferences that it fetches.
    void setTerminalPreferences(qint64 terminalId, const Json& values);
    /// The back office's copy of one terminal's preferences.
    [[nodiscard]] Json preferences(qint64 terminalId) const;

    /// Called when a terminal asks that the others be told to sync.
    std::function<void()> onForcePush;

    /// What the kiosk adds to an order's time to say when it will be ready.
    int kioskBufferMinutes = 15;
    /// Members of an upload that this back office does not keep, as one of another version
    /// drops keys that it does not know: they are stored without them, and never come back.
    std::set<std::string> unknownKeys;

private:
    std::map<qint64, Json> m_terminalPreferences;

    QString routedPath(const QString& path) const override;
    bool admits(const Request& request) const override;

    void routeAccount();
    void routeTables();
    void routeLookUps();
    void routeBookings();
    void routeShifts();
    /// Customers' accounts and vouchers.
    void routeAccounts();
    void routeKiosk();

    [[nodiscard]] Reply logIn(const Request& request);
    [[nodiscard]] Reply registerTerminal(const Request& request);
    [[nodiscard]] QString issueToken();

    [[nodiscard]] Json changes(const QString& table, const QString& stampKey,
                               const Request& request) const;
    [[nodiscard]] Reply changesReply(const Json& data) const;
    [[nodiscard]] Reply allChanges(const Request& request) const;
    [[nodiscard]] Reply accept(const TableInfo& table, const Request& request);
    [[nodiscard]] Json asStored(const TableInfo& table, Json row) const;
    [[nodiscard]] Reply sendPreferences(const Request& request);
    [[nodiscard]] Reply acceptPreferences(const Request& request);
    [[nodiscard]] Reply acceptShift(const Request& request);
    [[nodiscard]] Reply acceptCashUp(const Request& request);
    [[nodiscard]] qint64 nextId(const QString& table) const;
    [[nodiscard]] Json newVoucher(const QString& code, double value, const Json& customerId,
                                  const Json& paymentId);
    [[nodiscard]] Reply createVoucher(const Request& request);
    [[nodiscard]] Reply claimVoucher(const Request& request);

    /// Uploaded files by name, served back where the upload's reply says they lie.
    QHash<QString, QByteArray> m_uploads;
};

} // namespace vanu::sandbox
