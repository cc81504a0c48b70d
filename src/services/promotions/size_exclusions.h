// The sizes that the shop keeps out of promotions.
#pragma once

#include "model/order_model.h"
#include "store/pref.h"

#include <QStringList>

#include <algorithm>

namespace vanu {

namespace prefs {
/// Lower-case size names separated by commas.
inline constexpr TextPref promoExclusions{"PROMO_EXCLUSIONS"};
} // namespace prefs

class SizeExclusions {
public:
    /// One of the entries is part of the line's size.
    [[nodiscard]] bool coverPartOf(const OrderModel& line) const
    {
        return line.size && std::ranges::any_of(m_entries, [&](const QString& entry) {
                   return line.size->toLower().contains(entry);
               });
    }

    /// One of the entries is the line's whole size. The entry "null" stands for no size.
    [[nodiscard]] bool name(const OrderModel& line) const
    {
        return m_entries.contains(line.size.value_or("null").toLower());
    }

private:
    QStringList m_entries = Pref::get(prefs::promoExclusions).split(',', Qt::SkipEmptyParts);
};

} // namespace vanu
