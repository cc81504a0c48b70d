#include "platform/touch_keyboard.h"

namespace vanu {

void WindowsOSK::show() {}

void WindowsOSK::close() {}

} // namespace vanu
