// A stored modifier of an order line, keyed by `ordermodifierId`.
#pragma once

#include "model/record.h"

namespace vanu {

struct OrderModifierObject {
    qint64 id = 0;
    QString ordermodifierId;
    QString orderId;
    qint64 productId = 0;
    qint64 modifierId = 0;
    int modifierCount = 0;
    qint64 userId = 0;
    double price = 0;
    int isSync = 0;
    /// Its name.
    QString modifier;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    bool trainingMode = false;
    qint64 createAt = 0;
    /// When a share of it was last taken off for a line of its own, by the clock of the terminal
    /// that split the line: of two copies that do not both say who took what, the one with the
    /// later share has its price and count. None on a modifier never shared, or from a terminal
    /// that does not say.
    std::optional<qint64> priceChangedAt;
    /// The shares that each terminal took off it for lines of their own, as a JSON object of
    /// terminal ids, each the quantity and the money taken, only ever growing: of two copies
    /// every terminal's share stands, so two taken apart both count. None on a copy from a
    /// terminal that does not keep them.
    std::optional<QString> sharesTakenOff;
    qint64 revision = 0;

    [[nodiscard]] static const RecordType& recordType();
};

} // namespace vanu
