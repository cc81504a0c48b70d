// Everything the shop knows: rows in their wire form, each stamped when it last changed.
#pragma once

#include "sandbox/json_file.h"
#include "sandbox/table_list.h"

#include <map>
#include <vector>

namespace vanu::sandbox {

/// A stamp counts changes and reads no clock, so it works whatever the time does on either side.
/// Each change is one more line in the journal, from which the next run carries on.
class Ledger {
public:
    using Stamp = qint64;

    explicit Ledger(const QString& journalPath);

    /// Adds the row, or lays its members over those of the row with the same key.
    void put(const QString& table, const Json& row);
    /// Forgets the rows, which a terminal that has them never learns: there, put "is_delete".
    void clear(const QString& table);
    /// Keeps the record as it came, beside the table's rows, however many there are with its key.
    void receive(const QString& table, const Json& given);
    /// Puts what differs from the row that an earlier run was seeded with: a new port or an edited
    /// file gets through, and other changes to the row are kept.
    void seed(const QString& table, const Json& row);

    /// A list, in the order in which the rows first came.
    [[nodiscard]] Json rows(const QString& table, Stamp changedAfter = 0) const;
    [[nodiscard]] std::size_t count(const QString& table) const;
    /// The first row with that value in the member, or null.
    [[nodiscard]] Json find(const QString& table, std::string_view key, const Json& value) const;
    /// The stored row with the same key as the given one, or null.
    [[nodiscard]] Json stored(const QString& table, const Json& row) const;
    /// Every record that `receive` kept for the table, in the order they came.
    [[nodiscard]] const Json& received(const QString& table) const;
    /// For a table of "key" and "value" rows: one object of them.
    [[nodiscard]] Json settings(const QString& table, Stamp changedAfter = 0) const;

    [[nodiscard]] Stamp latest() const { return m_latest; }
    /// The stamp that a terminal sent back; 0 for one that this ledger never gave.
    [[nodiscard]] Stamp readStamp(const QString& text) const;

private:
    struct Row {
        Json members = Json::object();
        Json seeded = Json::object();
        Stamp stamp = 0;
    };
    struct Table {
        std::vector<Row> rows;
        std::map<QString, std::size_t> positions;
        Json received = Json::array();
    };

    void record(const Json& change);
    void apply(const Json& change);
    [[nodiscard]] const Table& tableNamed(const QString& name) const;
    [[nodiscard]] const Row* rowLike(const QString& table, const Json& row) const;

    JsonLines m_journal;
    std::map<QString, Table> m_tables;
    Stamp m_latest = 0;
};

} // namespace vanu::sandbox
