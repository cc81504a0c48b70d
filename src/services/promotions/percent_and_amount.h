// The two texts of an adjustment: a percent of a base, and the amount that it comes to.
#pragma once

#include "base/typed_entry.h"

#include <QString>

#include <optional>

namespace vanu {

/// Setting one text works out the other, to two decimals. The bounds are judged by `read`.
class PercentAndAmount {
public:
    enum class Field { Percent, Amount };

    struct Start {
        double baseAmount = 0;
        /// Both texts start empty unless this is above 0.
        double currentPercent = 0;
        /// The first amount is not rounded.
        bool exactAmount = false;
        /// What a percent text that is no number counts as. Without it, the amount stays.
        std::optional<double> unreadablePercent;
        /// Those of the percent; its amount is checked as money under the same name.
        EntryBounds bounds;
    };

    explicit PercentAndAmount(const Start& start);

    /// An empty text leaves the other as it is. So does an unreadable one, which gives false.
    bool set(Field field, const QString& text);

    [[nodiscard]] const QString& text(Field field) const
    {
        return field == Field::Percent ? m_percent : m_amount;
    }
    [[nodiscard]] QString percentOrZero() const { return m_percent.isEmpty() ? "0" : m_percent; }
    /// The percent to apply, or why not: an amount typed last that is no amount refuses it, even
    /// where the percent still shows what an earlier amount came to.
    [[nodiscard]] Entry read() const;

private:
    [[nodiscard]] double amountOf(double percent) const { return m_baseAmount / 100 * percent; }

    double m_baseAmount;
    std::optional<double> m_unreadablePercent;
    EntryBounds m_bounds;
    QString m_percent;
    QString m_amount;
    Field m_typedLast = Field::Percent;
};

} // namespace vanu
