/*
 * Builds the whole export in memory, then writes it in one go. Each ticket and each of its order
 * lines is turned into Json, which mapText and entryText render by calling each other down through
 * nested values. The outcome returned tells an empty period, a failed write and a finished file
 * apart.
 */
#include "services/export/ticket_export.h"

#include "base/clock.h"
#include "base/number_text.h"
#include "data/database_controller.h"

#include <QDir>
#include <QSaveFile>

namespace vanu {
namespace {

QString joined(const QStringList& items, QChar open, QChar close)
{
    return open + items.join(", ") + close;
}

QString entryText(const Json& value)
{
    switch (value.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
        return "null";
    case Json::value_t::string:
        return QString::fromStdString(value.get<std::string>());
    case Json::value_t::boolean:
        return value.get<bool>() ? "true" : "false";
    case Json::value_t::number_integer:
        return QString::number(value.get<qint64>());
    case Json::value_t::number_unsigned:
        return QString::number(value.get<quint64>());
    case Json::value_t::number_float:
        return decimalText(value.get<double>());
    case Json::value_t::array: {
        QStringList items;
        for (const Json& item : value)
            items << entryText(item);
        return joined(items, u'[', u']');
    }
    case Json::value_t::object:
    case Json::value_t::binary:
        break;
    }
    // A nested object goes back through mapText, so {"a": {"b": 1}} becomes {a: {b: 1}}.
    return mapText(value);
}

} // namespace

QString mapText(const Json& value)
{
    if (!value.is_object())
        return entryText(value);
    QStringList entries;
    for (const auto& [key, entry] : value.items())
        entries << QString::fromStdString(key) + ": " + entryText(entry);
    return joined(entries, u'{', u'}');
}

ExportOutcome exportTickets(DatabaseController& db, QDate from, QDate to, const QString& folder)
{
    // Both days count in full, so the same date given twice exports that one day.
    const Period period{from.startOfDay(), to.endOfDay()};
    const auto tickets = db.ticketLists().filterTicketsByDateOnly(period);
    if (tickets.empty())
        return NothingToExport{};

    QString text;
    for (const TicketsObject& ticket : tickets) {
        QStringList lines;
        for (const OrderModel& line : db.tickets().getTicketLines(ticket.ticketId))
            lines << mapText(line.toJson(std::nullopt));
        // Tickets follow each other without a separator, each as {...}Orders({...}, {...}); one
        // without lines ends in Orders().
        text += mapText(toJson(ticket)) + "Orders" + joined(lines, u'(', u')');
    }

    // Written whole or not at all, so that a path shown is a complete export.
    const QString path = QDir(folder).filePath(QString::number(Clock::nowMs()) + ".txt");
    QSaveFile file(path);
    // QSaveFile writes to a temporary file that only commit moves to the path, so leaving early
    // keeps any file already there.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        return ExportFailed{file.errorString()};
    return ExportWritten{path, static_cast<int>(tickets.size())};
}

} // namespace vanu
