// Colours, type and measures, named for their purpose.
#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPalette>

#include <optional>

namespace vanu::ui {

enum class Tone {
    Background,
    Surface,
    Raised,
    Line,
    Text,
    Muted,
    Danger,
    Success,
    Accent,
    AccentDark,
    /// The accent where it must be read against the background: text, icons and outlines.
    AccentText,
    OnAccent,
    /// A solid warning badge, the same in both themes, and the text on it.
    Alarm,
    OnAlarm,
    /// A status light, the same in both themes.
    Reachable,
    Unreachable,
    Scrim,
    /// A price on a customer's screen; the accent's text elsewhere.
    Price,
};

inline constexpr int gap = 8;
inline constexpr int padding = 16;
inline constexpr int cornerRadius = 12;
inline constexpr int panelRadius = 16;
/// The least width and height of anything that can be tapped.
inline constexpr int touchSize = 48;

struct TextStyle {
    int size = 16;
    QFont::Weight weight = QFont::Medium;
    Tone tone = Tone::Text;
    bool italic = false;
    bool struck = false;

    [[nodiscard]] constexpr TextStyle in(Tone other) const
    {
        return {size, weight, other, italic, struck};
    }
    [[nodiscard]] constexpr TextStyle sized(int other) const
    {
        return {other, weight, tone, italic, struck};
    }
};

namespace text {
inline constexpr TextStyle caption{14, QFont::Normal, Tone::Muted};
inline constexpr TextStyle body{16, QFont::Medium};
inline constexpr TextStyle muted{16, QFont::Normal, Tone::Muted};
inline constexpr TextStyle strong{16, QFont::DemiBold};
inline constexpr TextStyle title{20, QFont::DemiBold};
inline constexpr TextStyle headline{28, QFont::Bold};
inline constexpr TextStyle display{72, QFont::Bold};
} // namespace text

/// Loads the fonts on first use and repaints everything.
void applyTheme(bool dark);
[[nodiscard]] bool isDarkTheme();
/// The self-service kiosk's colours, for customers: black, dark grey and amber in the dark theme,
/// white and black in the light one. Takes effect with the next `applyTheme`.
void useKioskColours(bool kiosk);
[[nodiscard]] bool usesKioskColours();

[[nodiscard]] QColor colour(Tone tone);
[[nodiscard]] QFont font(const TextStyle& style);
[[nodiscard]] QBrush accentGradient(const QRectF& area);

/// The palette role that holds a text tone, for Qt's own widgets.
[[nodiscard]] QPalette::ColorRole paletteRole(Tone tone);

namespace HexColor {
/// "RRGGBB" or "AARRGGBB", with or without "#".
[[nodiscard]] std::optional<QColor> fromHex(const QString& text);
} // namespace HexColor

} // namespace vanu::ui
