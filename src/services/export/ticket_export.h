// Writes the tickets paid in a period, each with its order lines, to one text file for support.
#pragma once

#include "base/json.h"

#include <QDate>
#include <QString>

#include <variant>

namespace vanu {

class DatabaseController;

/// A record in the export's own form: "{key: value, ...}", texts bare and numbers as the back
/// office writes them. Not JSON.
[[nodiscard]] QString mapText(const Json& value);

struct ExportWritten {
    QString path;
    int tickets = 0;
};
struct NothingToExport {};
struct ExportFailed {
    QString message;
};
using ExportOutcome = std::variant<ExportWritten, NothingToExport, ExportFailed>;

/// From the start of `from` to the end of `to`, local time, into the folder. The file is named
/// after the moment of the export and holds every line of every ticket.
[[nodiscard]] ExportOutcome exportTickets(DatabaseController& db, QDate from, QDate to,
                                          const QString& folder);

} // namespace vanu
