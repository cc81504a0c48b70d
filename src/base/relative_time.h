// A moment in English words as seen from another: "in 5 minutes" is "5 minutes from now".
#pragma once

#include <QDateTime>
#include <QString>

namespace vanu {

/// "a moment from now", "about an hour ago", "3 days from now".
[[nodiscard]] QString relativeTimeText(const QDateTime& moment, const QDateTime& now);

} // namespace vanu
