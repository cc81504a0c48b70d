// A set offer at one price, whose products the customer picks from its groups.
#pragma once

#include "model/record.h"

namespace vanu {

struct ComboObject {
    qint64 comboId = 0;
    qint64 userId = 0;
    QString comboName;
    QString startdate;
    QString enddate;
    double comboPrice = 0;
    int isDelete = 0;
    std::optional<QString> createdAt;
    QString updatedAt;
    std::optional<QString> image;
    QString description;
    /// The ComboCategoryGroupingObject that it is listed under.
    std::optional<qint64> combo_cat_id;
    int isActive = 0;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
