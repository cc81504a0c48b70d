// The size class of a screen.
#pragma once

#include <QSize>

#include <algorithm>

namespace vanu {

enum class DeviceScreenType { Mobile, Tablet, Desktop };

namespace UiUtil {

[[nodiscard]] constexpr DeviceScreenType getDeviceType(QSize screen)
{
    const int shortestSide = std::min(screen.width(), screen.height());
    if (shortestSide > 950)
        return DeviceScreenType::Desktop;
    return shortestSide > 600 ? DeviceScreenType::Tablet : DeviceScreenType::Mobile;
}

} // namespace UiUtil

} // namespace vanu
