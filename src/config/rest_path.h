// A path on one of the current flavour's services, and the encoding of values in addresses.
#pragma once

#include "config/config.h"

#include <QString>

#include <utility>
#include <vector>

namespace vanu {

/// Names and values, in order and not yet encoded.
using UrlQuery = std::vector<std::pair<QString, QString>>;

/// Safe as one path segment or query value, whatever was typed or scanned.
[[nodiscard]] QString percentEncoded(const QString& value);

/// "a=1&b=x%26y": what follows the "?" of an address, or the body of a form.
[[nodiscard]] QString queryText(const UrlQuery& query);

struct RestPath {
    const char* path;
    QString (*base)() = Config::endPoint;

    /// The full address under the flavour that is current now.
    [[nodiscard]] QString url(const UrlQuery& query = {}) const;
};

} // namespace vanu
