// Who writes a sales record, and the marks that make the change go up to the back office.
#pragma once

#include "base/clock.h"

#include <QString>

#include <algorithm>

namespace vanu {

/// On a terminal that is not registered or unlocked yet, each of the three is 1.
struct Author {
    qint64 terminalId = 0;
    qint64 userId = 0;
    qint64 staffId = 0;

    [[nodiscard]] static Author current();
};

[[nodiscard]] QString newTransId();
/// The terminal's id followed by the time: how the keys of new records begin.
[[nodiscard]] QString newRecordKey(qint64 terminalId);
/// The time in the newest keys of the stored records, as `newRecordKey` made them; 0 when none.
[[nodiscard]] qint64 newestStoredKeyMs(class Database& database);

/// For tickets and order lines.
template <typename Record>
void stampEdit(Record& record)
{
    record.transId = newTransId();
    record.editedTerminal = Author::current().terminalId;
    record.updateAt = Clock::nowMs();
    record.isSync = 0;
}

/// An edit that follows a copy stamped `known`: later than that copy whatever this terminal's
/// clock says, or the copy, coming again, would undo it.
template <typename Record>
void stampEditAfter(Record& record, qint64 known)
{
    stampEdit(record);
    record.updateAt = std::max(record.updateAt, known + 1);
}

} // namespace vanu
