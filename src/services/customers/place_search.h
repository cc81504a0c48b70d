// Looks addresses up at the place service that the deployment file names.
#pragma once

#include "base/task.h"

#include <QString>

#include <optional>
#include <vector>

namespace vanu {

struct PlacePrediction {
    QString description;
    /// May be empty.
    QString placeId;
};

struct Place {
    QString address;
    std::optional<QString> postalCode;
};

/// Each request gives nothing when it fails.
namespace PlaceSearch {

/// The deployment has both the service's address and its key.
[[nodiscard]] bool isSetUp();
/// Within New Zealand.
[[nodiscard]] Task<std::optional<std::vector<PlacePrediction>>> predict(QString text);
[[nodiscard]] Task<std::optional<Place>> details(QString placeId);

} // namespace PlaceSearch

} // namespace vanu
