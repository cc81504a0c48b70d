// Overlays for the time of a wait. Each closes when its handle goes out of scope.
#pragma once

#include "base/prompts.h"

class QWidget;

namespace vanu {

namespace utils {
/// A spinner under an optional text. The user cannot dismiss it.
[[nodiscard]] Waiting showLoadingDialog(const QString& text = {});
/// The content on a bare scrim. A tap outside also closes it.
[[nodiscard]] Waiting showCustomLoadingWidget(QWidget* content);
} // namespace utils

namespace AlertBox {
[[nodiscard]] Waiting loadingAlert();
}

} // namespace vanu
