// Labels that name a stored record by its id. `textOf` gives the same text to painted lists.
#pragma once

#include "ui/label.h"

#include <optional>

namespace vanu {

/// "Table 4 , 3 guests".
class FutureTable : public QWidget {
public:
    FutureTable(std::optional<int> guests, std::optional<qint64> tableId);
};

class FutureTableName : public ui::Label {
public:
    explicit FutureTableName(std::optional<qint64> tableId,
                             const ui::TextStyle& style = ui::text::body)
        : Label(textOf(tableId), style)
    {}

    /// "Loading" for a table that has not come down yet.
    [[nodiscard]] static QString textOf(std::optional<qint64> tableId);
};

class FutureStaff : public ui::Label {
public:
    explicit FutureStaff(std::optional<qint64> staffId, const ui::TextStyle& style = ui::text::body)
        : Label(textOf(staffId), style)
    {}

    [[nodiscard]] static QString textOf(std::optional<qint64> staffId);
};

class FutureCustomer : public ui::Label {
public:
    explicit FutureCustomer(const std::optional<QString>& customerId,
                            const ui::TextStyle& style = ui::text::body)
        : Label(textOf(customerId), style)
    {}

    [[nodiscard]] static QString textOf(const std::optional<QString>& customerId);
};

} // namespace vanu
