// A stretch of time that includes both its ends.
#pragma once

#include <QDateTime>

namespace vanu {

struct Period {
    QDateTime start;
    QDateTime end;
};

} // namespace vanu
