// The Windows touch keyboard. Other systems raise theirs when a field takes the focus.
#pragma once

namespace vanu {

namespace WindowsOSK {
/// Both do nothing when the keyboard's windows cannot be found.
void show();
void close();
} // namespace WindowsOSK

namespace UiUtil {
inline void bringWindowsKeyboard()
{
    WindowsOSK::show();
}
} // namespace UiUtil

} // namespace vanu
