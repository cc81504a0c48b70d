// A short message at the foot of the window that takes no taps and goes by itself.
#pragma once

#include <QString>

namespace vanu::ui {

/// Replaces the one that is showing. The title may be empty.
void showSnackbar(const QString& title, const QString& message);

} // namespace vanu::ui
