// The pictures of the kiosk's landing screen as the back office lists them.
#pragma once

#include "base/json.h"

#include <vector>

namespace vanu {

struct KioskImage {
    std::optional<qint64> id;
    std::optional<qint64> userId;
    std::optional<QString> path;
    std::optional<QString> type;
    std::optional<QString> metadata;
    std::optional<int> isDelete;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    [[nodiscard]] static KioskImage fromJson(const Json& json);
};

struct KioskImages {
    /// Empty also when the reply has no list.
    std::vector<KioskImage> data;

    [[nodiscard]] static KioskImages fromJson(const Json& json);
};

} // namespace vanu
