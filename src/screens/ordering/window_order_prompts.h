// The dialogs of order entry, shown in the window.
#pragma once

#include "services/ordering/order_prompts.h"

namespace vanu {

// Asks staff the questions of order entry through window dialogs, and keeps no state between
// calls. An empty optional means that the dialog ended without an answer, so callers must test it
// before they use the value.
class WindowOrderPrompts final : public OrderPrompts {
public:
    Task<std::optional<int>> askSize(QString product, std::vector<SizesObject> sizes) override;
    Task<std::optional<QString>> askPrice() override;
    Task<std::optional<QString>> askQuantity(QString product, QString start) override;
    Task<std::optional<double>> askWeight() override;
    Task<std::optional<KitchenNote>> askKitchenNote(QString product, KitchenNote start) override;
    Task<std::optional<QString>> askPager() override;
    Task<std::optional<QString>> askVoidReason() override;
    Task<bool> mayVoid() override;
};

} // namespace vanu
