// The categories that the back office offers the kitchen display's filter.
#pragma once

#include "base/task.h"

#include <QString>

#include <optional>
#include <vector>

namespace vanu {

struct KdsCategory {
    qint64 id = 0;
    QString name;
};

/// Nothing when the request or its reply fails; the reason is logged.
[[nodiscard]] Task<std::optional<std::vector<KdsCategory>>> fetchKdsCategories();

/// The stored choice as the dialog starts from it: nothing stored is the single id 0.
[[nodiscard]] std::vector<qint64> storedCategoryIds();
void storeCategoryIds(const std::vector<qint64>& ids);

} // namespace vanu
