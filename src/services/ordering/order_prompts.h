// The dialogs of order entry. Each gives nothing when it is dismissed.
#pragma once

#include "base/task.h"
#include "model/product_object.h"

#include <optional>
#include <vector>

namespace vanu {

struct KitchenNote {
    QString text;
    double price = 0;
};

class OrderPrompts {
public:
    virtual ~OrderPrompts() = default;

    /// The index of the chosen size.
    [[nodiscard]] virtual Task<std::optional<int>> askSize(QString product,
                                                           std::vector<SizesObject> sizes) = 0;
    // These two give the text as it was typed.
    [[nodiscard]] virtual Task<std::optional<QString>> askPrice() = 0;
    [[nodiscard]] virtual Task<std::optional<QString>> askQuantity(QString product,
                                                                   QString start) = 0;
    /// From the serial scale.
    [[nodiscard]] virtual Task<std::optional<double>> askWeight() = 0;
    [[nodiscard]] virtual Task<std::optional<KitchenNote>> askKitchenNote(QString product,
                                                                          KitchenNote start) = 0;

    [[nodiscard]] virtual Task<std::optional<QString>> askPager() = 0;
    [[nodiscard]] virtual Task<std::optional<QString>> askVoidReason() = 0;
    /// The staff gate for voiding what has been sent.
    [[nodiscard]] virtual Task<bool> mayVoid() = 0;
};

} // namespace vanu
