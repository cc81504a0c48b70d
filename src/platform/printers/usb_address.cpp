#include "platform/printers/usb_address.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace vanu {

std::optional<UsbAddress> UsbAddress::parse(const QString& text)
{
    QStringList parts = text.split('|');
    if (parts.size() != 4)
        return std::nullopt;
    std::ranges::replace(parts, QString("null"), QString());
    return UsbAddress{parts[0], parts[1], parts[2], parts[3]};
}

bool UsbAddress::names(const UsbAddress& device) const
{
    constexpr std::array parts{&UsbAddress::vendorId, &UsbAddress::name, &UsbAddress::productId,
                               &UsbAddress::address};
    const auto isUnknown = [&](auto part) { return (this->*part).isEmpty(); };
    const auto agrees = [&](auto part) { return isUnknown(part) || this->*part == device.*part; };
    return !std::ranges::all_of(parts, isUnknown) && std::ranges::all_of(parts, agrees);
}

} // namespace vanu
