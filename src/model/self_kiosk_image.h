// A picture of the kiosk's landing screen. It never leaves the terminal.
#pragma once

#include "model/record.h"

namespace vanu {

struct SelfKioskImage {
    qint64 id = 0;
    QString imagePath;
    QString label;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
