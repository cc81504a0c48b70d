#include "platform/touch_keyboard.h"

#include <windows.h>

namespace vanu {
namespace {

HWND childOf(HWND parent, const wchar_t* windowClass)
{
    return parent ? FindWindowExW(parent, nullptr, windowClass, nullptr) : nullptr;
}

} // namespace

// There is no call for this: the taskbar's touch-keyboard button is clicked.
void WindowsOSK::show()
{
    const HWND taskbar = FindWindowW(L"Shell_TrayWnd", nullptr);
    if (const HWND button = childOf(childOf(taskbar, L"TrayNotifyWnd"), L"TIPBand")) {
        PostMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1));
        PostMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(1, 1));
    }
}

void WindowsOSK::close()
{
    if (const HWND keyboard = FindWindowW(L"IPTip_Main_Window", nullptr))
        SendMessageW(keyboard, WM_SYSCOMMAND, SC_CLOSE, 0);
}

} // namespace vanu
