// How a printer record names a USB device: "vendor id|device name|product id|address".
#pragma once

#include <QString>

#include <optional>

namespace vanu {

/// An empty part is not known. The ids and the address are decimal.
struct UsbAddress {
    QString vendorId;
    QString name;
    QString productId;
    QString address;

    /// Nothing unless the text has four parts. A part "null" is not known.
    [[nodiscard]] static std::optional<UsbAddress> parse(const QString& text);

    /// Whether the device agrees in every known part. An address with no such part names nothing.
    [[nodiscard]] bool names(const UsbAddress& device) const;
};

} // namespace vanu
