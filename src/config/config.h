// The editions of the product, and every value that depends on the one in force.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vanu {

enum class Flavor {
    VANU,
    VANU_RETAIL,
    VANU_DEV,
    VANU_RETAIL_DEV,
    VANU_PRO_DEV_,
    RONDU,
    VANU_ONLINE_ORDERING,
    KIOSK,
    STAGING,
    KDS,
};

/// The identifier as text, which is how a flavour is stored: "VANU_RETAIL".
[[nodiscard]] QString nameOf(Flavor flavor);
/// "Flavor.VANU_RETAIL".
[[nodiscard]] QString textOf(Flavor flavor);
[[nodiscard]] std::optional<Flavor> flavorNamed(const QString& name);
/// The flavours that staff may choose from: all but the sibling brand's.
[[nodiscard]] std::vector<Flavor> selectableFlavors();

/// The kinds of menu record that a data exclusion can hide.
enum class exclusionKeys {
    PRODUCT,
    CATEGORY,
    SUB_CATEGORY,
    COMBOS,
    COMBO_CATEGORY,
    MODIFIERS,
    MODIFIER_CATEGORY,
};

/// The type text of an exclusion record of that kind: "SUB_CATEGORY".
[[nodiscard]] QString nameOf(exclusionKeys kind);
/// "exclusionKeys.SUB_CATEGORY".
[[nodiscard]] QString textOf(exclusionKeys kind);

/// Each getter reads the current flavour and deployment anew. An address that the deployment
/// leaves unset is empty.
namespace Config {

inline constexpr Flavor defaultFlavor = Flavor::VANU;
inline Flavor appFlavor = defaultFlavor;

/// The back office's REST interface, ending in a slash.
[[nodiscard]] QString endPoint();
/// The second back-office service, ending in a slash.
[[nodiscard]] QString vanuNode();
[[nodiscard]] QString eventServer();
[[nodiscard]] QString fileDownload();
[[nodiscard]] QString razorKey();

[[nodiscard]] QString name();
[[nodiscard]] QString splashText();
[[nodiscard]] QString logo();
[[nodiscard]] QString logosquare();
[[nodiscard]] QString background();
[[nodiscard]] QString currency();
[[nodiscard]] QString poweredBy();
/// Of this build: "1.0.0".
[[nodiscard]] QString version();

[[nodiscard]] bool isRetail();
[[nodiscard]] bool onlineOrdering();
[[nodiscard]] bool isKDS();

[[nodiscard]] QStringList getOrderTypes();

// Colours, as ARGB.
inline constexpr quint32 primaryColor = 0xFFFEBF01;
inline constexpr quint32 primaryColorDark = 0xFFFF8100;
inline constexpr quint32 OnlineprimaryColor = 0xFFF9AC00;
inline constexpr quint32 OnlineprimaryColorDark = 0xFFFD1E26;

} // namespace Config

} // namespace vanu
