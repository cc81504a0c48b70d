/*
 * Registers lines under printer type, id and void state, and removes them through the deleter of
 * the returned pointer.
 */
#include "services/printing/pending_lines.h"

namespace vanu {

PendingLines::Hold PendingLines::hold(const QString& printerType,
                                      const std::vector<OrderModel>& lines)
{
    std::vector<std::multiset<Key>::iterator> entries;
    for (const OrderModel& line : lines)
        entries.push_back(m_keys.emplace(printerType, line.id, line.isVoid()));
    // Erasing by iterator removes just this hold's entries, even when another hold has equal keys.
    // The `PendingLines` object must outlive its holds.
    return Hold(this, [entries](PendingLines* pending) {
        for (const auto entry : entries)
            pending->m_keys.erase(entry);
    });
}

bool PendingLines::contains(const QString& printerType, const OrderModel& line) const
{
    return m_keys.contains({printerType, line.id, line.isVoid()});
}

} // namespace vanu
