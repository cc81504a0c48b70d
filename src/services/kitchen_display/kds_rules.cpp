#include "services/kitchen_display/kds_rules.h"

#include "base/date_text.h"
#include "model/order_type.h"

#include <algorithm>
#include <cmath>

namespace vanu::kds {

std::vector<qint64> categoryFilter(const QString& stored)
{
    std::vector<qint64> ids;
    for (const QString& piece : stored.split(','))
        ids.push_back(piece.trimmed().toLongLong());
    if (const auto zero = std::ranges::find(ids, 0); zero != ids.end())
        ids.erase(zero);
    return ids;
}

QString printDuration(qint64 ageMs)
{
    const qint64 seconds = std::max<qint64>(ageMs, 0) / 1000;
    const auto twoDigits = [](qint64 value) {
        return QString::number(value).rightJustified(2, '0');
    };
    return twoDigits(seconds / 60) + ':' + twoDigits(seconds % 60);
}

bool isAlert(qint64 ageMs, const QString& alertMinutes)
{
    bool isNumber = false;
    const double limit = alertMinutes.trimmed().toDouble(&isNumber);
    return static_cast<double>(ageMs / 60'000) > (isNumber ? limit : 10.0);
}

QString ifNotToday(qint64 epochMs, const QDateTime& now)
{
    const QDateTime moment = QDateTime::fromMSecsSinceEpoch(epochMs);
    return moment.date() == now.date() ? QString() : dateText(moment, "dd-MMM ");
}

QString orderTypeText(const QString& ticketType)
{
    QString text = ticketType.toLower().replace('_', ' ');
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

bool namesTable(const QString& ticketType, const std::optional<QString>& pagerNo)
{
    return ticketType != orderTypes::kioskDineIn || pagerNo.value_or("").isEmpty();
}

QString wrappedCustomerName(const QString& name)
{
    return name.section(' ', 0, 0);
}

bool isBumpedBy(const QStringList& writeKds, qint64 terminal)
{
    return writeKds.contains(QString::number(terminal));
}

QStringList withBump(QStringList writeKds, qint64 terminal, bool bumped)
{
    const QString mark = QString::number(terminal);
    writeKds.removeAll(mark);
    // An empty stored list reads as one empty piece.
    writeKds.removeAll(QString());
    if (bumped)
        writeKds.append(mark);
    return writeKds;
}

namespace {

std::optional<qsizetype> indexOf(const std::vector<QString>& ids, const std::optional<QString>& id)
{
    if (!id)
        return std::nullopt;
    const auto found = std::ranges::find(ids, *id);
    return found == ids.end() ? std::nullopt : std::optional(found - ids.begin());
}

} // namespace

std::optional<QString> nextTicket(const std::vector<QString>& ticketIds,
                                  const std::optional<QString>& selected)
{
    if (ticketIds.empty())
        return std::nullopt;
    const std::optional<qsizetype> at = indexOf(ticketIds, selected);
    const bool hasNext = at && *at + 1 < std::ssize(ticketIds);
    return ticketIds[hasNext ? *at + 1 : 0];
}

std::optional<QString> previousTicket(const std::vector<QString>& ticketIds,
                                      const std::optional<QString>& selected)
{
    if (ticketIds.empty())
        return std::nullopt;
    if (!selected)
        return ticketIds.front();
    const std::optional<qsizetype> at = indexOf(ticketIds, selected);
    return at && *at > 0 ? ticketIds[*at - 1] : ticketIds.back();
}

std::vector<LineBlock> lineBlocks(const std::vector<OrderModel>& lines, const ComboNames& comboName)
{
    std::vector<LineBlock> blocks;
    QString rememberedBatch;
    for (const OrderModel& line : lines) {
        const QString batch = line.comboBatch.value_or(QString());
        QString heading;
        if (!batch.isEmpty() && batch != rememberedBatch) {
            const QString name = comboName(line.comboId);
            if (!name.isEmpty())
                heading = "1    " + name;
            rememberedBatch = batch;
        }
        const bool comboLine = !comboName(line.comboId).isEmpty();
        blocks.push_back({.line = line,
                          .comboHeading = heading,
                          .indented = !rememberedBatch.isEmpty(),
                          .comboLine = comboLine});
    }
    return blocks;
}

QString productLineText(const OrderModel& line, bool alternativeCount)
{
    const QString count = QString::number(std::llround(line.count));
    return alternativeCount ? line.menu.name + "  x  " + count : count + "  x  " + line.menu.name;
}

} // namespace vanu::kds
