/*
 * Remembers the latest input's time until a paint clears it. Expiry needs no timer, as
 * awaitingFrame drops an old input when asked.
 */
#include "base/screen_first.h"

#include <optional>

namespace vanu::screenFirst {

namespace {

std::optional<std::chrono::steady_clock::time_point> inputAt;

} // namespace

void noteInput()
{
    inputAt = std::chrono::steady_clock::now();
}

void notePainted()
{
    inputAt.reset();
}

bool awaitingFrame()
{
    if (inputAt && std::chrono::steady_clock::now() - *inputAt >= mostPutOff)
        inputAt.reset();
    return inputAt.has_value();
}

} // namespace vanu::screenFirst
