// The shelf label of one product: its name, its price per unit and its code as a barcode.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace vanu {

/// Each part is printed only when it is given.
struct ProductLabel {
    std::optional<QString> name;
    std::optional<double> price;
    std::optional<QString> barcode;
    QString unit;
};

/// The bytes of one label, sized by the shop's label setting, fed and cut. Nothing when the code
/// holds what a Codabar barcode cannot.
[[nodiscard]] std::optional<QByteArray> labelLayout(const ProductLabel& label);

} // namespace vanu
