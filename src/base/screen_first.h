// The screen before work that can wait: from a tap or a key until the window has painted what it
// brought, such work (a peer's queue being stored) is put off.
#pragma once

#include <chrono>

namespace vanu::screenFirst {

/// At most this long is work put off for one input, should no frame come.
inline constexpr std::chrono::milliseconds mostPutOff{50};

/// By the window, as a touch, a click or a key comes.
void noteInput();
/// By the window, as it paints.
void notePainted();
/// Whether an input waits for its frame. Measured in real time, not the replaceable clock's: it
/// is about how soon the screen answers, and a test's clock that stands still must not hold the
/// work up for good.
[[nodiscard]] bool awaitingFrame();

} // namespace vanu::screenFirst
