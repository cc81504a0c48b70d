// The kitchen display's rules that need neither a store nor a window: the category filter, ages and
// alerts, the bump marks of a ticket and the order of the lines on a card.
#pragma once

#include "model/order_model.h"

#include <QDateTime>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace vanu::kds {

/// The ids of "exclusion_categories": pieces that are no number count as 0, and the first 0 goes.
/// An empty filter shows every line.
[[nodiscard]] std::vector<qint64> categoryFilter(const QString& stored);

/// The age as total minutes and seconds, "65:09"; a ticket stamped in the future is "00:00".
[[nodiscard]] QString printDuration(qint64 ageMs);
/// Whether the age in whole minutes exceeds the alert time, which is 10 when it is no number.
[[nodiscard]] bool isAlert(qint64 ageMs, const QString& alertMinutes);
/// The date part of a scheduled time, "05-Mar ", or empty when it falls on today's date.
[[nodiscard]] QString ifNotToday(qint64 epochMs, const QDateTime& now);
/// "ONLINE_DELIVERY" as "Online delivery".
[[nodiscard]] QString orderTypeText(const QString& ticketType);
/// Whether a card names the ticket's table. A kiosk's eat-in order sits on the first table only
/// to have one; its customer waits with a pager, which the card shows instead.
[[nodiscard]] bool namesTable(const QString& ticketType, const std::optional<QString>& pagerNo);
/// The text before the first blank.
[[nodiscard]] QString wrappedCustomerName(const QString& name);

/// Whether this terminal's number stands in the ticket's completion list.
[[nodiscard]] bool isBumpedBy(const QStringList& writeKds, qint64 terminal);
/// The list with this terminal's number added once, or with every copy of it removed. The marks
/// of the other displays stay as they are.
[[nodiscard]] QStringList withBump(QStringList writeKds, qint64 terminal, bool bumped);

/// The ticket after the selected one, the first when it is the last or not in the list, and the
/// first when nothing is selected. Nothing for an empty list.
[[nodiscard]] std::optional<QString> nextTicket(const std::vector<QString>& ticketIds,
                                                const std::optional<QString>& selected);
/// The ticket before it, the last when it is the first or not in the list, and the first when
/// nothing is selected.
[[nodiscard]] std::optional<QString> previousTicket(const std::vector<QString>& ticketIds,
                                                    const std::optional<QString>& selected);

/// One order line as a card draws it.
struct LineBlock {
    OrderModel line;
    /// "1    " and the combo's name, above the first line of each combo; empty otherwise.
    QString comboHeading;
    /// The line follows a combo's lines.
    bool indented = false;
    /// It belongs to a stored combo with a name.
    bool comboLine = false;
};

/// The combo's name by its id, empty when it is not stored.
using ComboNames = std::function<QString(const std::optional<QString>& comboId)>;
[[nodiscard]] std::vector<LineBlock> lineBlocks(const std::vector<OrderModel>& lines,
                                                const ComboNames& comboName);

/// The product line: "2  x  Flat White", or the name first with the alternative count.
[[nodiscard]] QString productLineText(const OrderModel& line, bool alternativeCount);

} // namespace vanu::kds
