// A short message at the foot of the window that takes no taps and goes by itself.
#pragma once

#include <QString>

namespace vanu::ui {

/// Replaces the one that is showing. The title may be empty. It is laid where it covers none of the
/// controls pressed last, so never the one that it speaks of.
void showSnackbar(const QString& title, const QString& message);
/// Starts following presses; the window does so as it is made.
void keepClearOfPresses();

} // namespace vanu::ui
