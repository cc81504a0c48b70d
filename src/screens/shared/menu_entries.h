// The entries that the side menus of the floor and of the ordering screen have in common.
#pragma once

#include "platform/native_host.h"
#include "screens/shared/staff_gate.h"
#include "ui/app_bar.h"
#include "ui/navigator.h"

namespace vanu::menuEntries {

/// Its screen opens over the menu, which is there again afterwards.
template <typename Route>
[[nodiscard]] ui::MenuEntry screen(const QString& text, ui::Icon icon, bool shown = true)
{
    return {.text = text,
            .icon = icon,
            .action = [] { return navigator().push(Route{}); },
            .shown = shown && navigator().offers<Route>(),
            .keepsMenuOpen = true};
}

template <typename Route>
[[nodiscard]] Task<> pushPastGate(QString permission = {})
{
    if (co_await UiUtil::validateLockScreenPin({.permission = permission}))
        co_await navigator().push(Route{});
}

[[nodiscard]] ui::MenuEntry terminalReport();
[[nodiscard]] ui::MenuEntry sync();
[[nodiscard]] ui::MenuEntry drawer();
[[nodiscard]] ui::MenuEntry customers();
[[nodiscard]] ui::MenuEntry payLater();
[[nodiscard]] ui::MenuEntry settings();
/// One of the built-in scale's commands, offered only when its host program runs. Without one,
/// the first menu that would hold it says so.
[[nodiscard]] ui::MenuEntry builtInScale(const QString& text, HostMethod method);
/// Locks the terminal for the next member of staff.
[[nodiscard]] ui::MenuEntry logout();

} // namespace vanu::menuEntries
