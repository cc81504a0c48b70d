/*
 * Turns a tone into a colour for the theme in force, and gives Qt's own widgets the same colours
 * through the application palette. Two flags, dark and kiosk, are shared by the lookups.
 * `applyTheme` sets the first, rebuilds the palette and has the windows repaint, so a change to
 * the kiosk flag alone leaves the palette as it was.
 */
#include "ui/theme.h"

#include "config/config.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QRegularExpression>
#include <QWidget>

namespace vanu::ui {
namespace {

bool darkTheme = true;
bool kioskColours = false;

// Read in both directions: `applyTheme` fills each role from its tone, and `paletteRole` takes the
// first role listed for a tone. Order therefore matters for `Tone::Text`, which yields
// `WindowText`.
constexpr std::pair<Tone, QPalette::ColorRole> paletteRoles[] = {
    {Tone::Text, QPalette::WindowText},
    {Tone::Text, QPalette::Text},
    {Tone::Muted, QPalette::PlaceholderText},
    {Tone::Danger, QPalette::BrightText},
    {Tone::Success, QPalette::Link},
    {Tone::AccentText, QPalette::LinkVisited},
    {Tone::OnAccent, QPalette::HighlightedText},
    {Tone::OnAlarm, QPalette::ToolTipText},
    {Tone::Accent, QPalette::Highlight},
    {Tone::Background, QPalette::Window},
};

QColor byTheme(QRgb dark, QRgb light)
{
    // A QColor made from a QRgb ignores the alpha byte, so 0x000000 is solid black, not
    // transparent.
    return {darkTheme ? dark : light};
}

void loadFonts()
{
    for (const QFileInfo& file : QDir(":/fonts").entryInfoList(QDir::Files))
        QFontDatabase::addApplicationFont(file.filePath());
    QApplication::setFont(font(text::body));
}

// Nothing for a tone that the kiosk does not change, such as `Danger` or `Scrim`; `colour` then
// goes on to the ordinary set.
std::optional<QColor> kioskColour(Tone tone)
{
    switch (tone) {
    case Tone::Background:
        return byTheme(0x000000, 0xF4F4F4);
    case Tone::Surface:
        return byTheme(0x222222, 0xFFFFFF);
    case Tone::Raised:
        return byTheme(0x404040, 0xF0F5F5);
    case Tone::Line:
        return byTheme(0x5C5C5C, 0xCFCFCF);
    case Tone::Text:
        return byTheme(0xFFFFFF, 0x000000);
    case Tone::Muted:
        return byTheme(0xC4C4C4, 0x4A4A4A);
    case Tone::Accent:
    case Tone::AccentDark:
        return byTheme(0xF2B126, 0x000000);
    case Tone::AccentText:
        return byTheme(0xF2B126, 0xFF4800);
    case Tone::OnAccent:
        return byTheme(0x000000, 0xFFFFFF);
    case Tone::Price:
        return byTheme(0xF3F8A9, 0x7C001F);
    default:
        return std::nullopt;
    }
}

} // namespace

void useKioskColours(bool kiosk)
{
    kioskColours = kiosk;
}

bool usesKioskColours()
{
    return kioskColours;
}

void applyTheme(bool dark)
{
    static bool fontsLoaded = false;
    // `exchange` hands back the old value, so the fonts load on the first call only.
    if (!std::exchange(fontsLoaded, true))
        loadFonts();

    // Must be set before the loop below, which reads it through `colour`.
    darkTheme = dark;
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::transparent);
    for (const auto& [tone, role] : paletteRoles)
        palette.setColor(role, colour(tone));
    QApplication::setPalette(palette);
    for (QWidget* window : QApplication::topLevelWidgets())
        window->update();
}

bool isDarkTheme()
{
    return darkTheme;
}

QColor colour(Tone tone)
{
    if (kioskColours) {
        if (const std::optional<QColor> kiosk = kioskColour(tone))
            return *kiosk;
    }
    switch (tone) {
    case Tone::Background:
        return byTheme(0x14161A, 0xF4F5F7);
    case Tone::Surface:
        return byTheme(0x1E2127, 0xFFFFFF);
    case Tone::Raised:
        return byTheme(0x2A2E36, 0xE9EBEF);
    case Tone::Line:
        return byTheme(0x3A3F4A, 0xD0D4DB);
    case Tone::Text:
        return byTheme(0xF3F4F6, 0x16181D);
    case Tone::Muted:
        return byTheme(0xA3AAB6, 0x565E6C);
    case Tone::Danger:
        return byTheme(0xFF8A85, 0xB3261E);
    case Tone::Success:
        return byTheme(0x3DC98A, 0x11693F);
    case Tone::Accent:
        return {Config::primaryColor};
    case Tone::AccentDark:
        return {Config::primaryColorDark};
    case Tone::AccentText:
    case Tone::Price:
        return byTheme(Config::primaryColor, 0xA85500);
    case Tone::OnAccent:
        return {0x1A1300};
    case Tone::Alarm:
        return {0xD93C3C};
    case Tone::OnAlarm:
        return Qt::white;
    case Tone::Reachable:
        return {0x4CAF50};
    case Tone::Unreachable:
        return {0xF44336};
    case Tone::Scrim:
        // Black with an alpha out of 255: about two thirds opaque in the dark theme, just under
        // half in the light one.
        return {0, 0, 0, darkTheme ? 170 : 120};
    }
    Q_UNREACHABLE();
}

QFont font(const TextStyle& style)
{
    QFont result(QStringList{"Inter"}, -1, style.weight, style.italic);
    // Pixels rather than points, so that text keeps its proportion to measures such as
    // `touchSize`.
    result.setPixelSize(style.size);
    result.setStrikeOut(style.struck);
    result.setHintingPreference(QFont::PreferVerticalHinting);
    result.setStyleStrategy(QFont::NoSubpixelAntialias);
    return result;
}

// Runs from left to right. In kiosk colours both ends are equal, so the fill is flat.
QBrush accentGradient(const QRectF& area)
{
    QLinearGradient gradient(area.topLeft(), area.topRight());
    gradient.setColorAt(0, colour(Tone::Accent));
    gradient.setColorAt(1, colour(Tone::AccentDark));
    return gradient;
}

QPalette::ColorRole paletteRole(Tone tone)
{
    for (const auto& [listed, role] : paletteRoles) {
        if (listed == tone)
            return role;
    }
    // Tones without a role, such as `Line` or `Price`, fall back to plain text.
    return QPalette::WindowText;
}

std::optional<QColor> HexColor::fromHex(const QString& text)
{
    static const QRegularExpression form("^#?([0-9a-fA-F]{6}|[0-9a-fA-F]{8})$");
    const QRegularExpressionMatch match = form.match(text);
    // With eight digits the alpha comes first: "80FF0000" is a half-transparent red. The capture
    // leaves out any "#", so it is put back for QColor.
    return match.hasMatch() ? std::optional(QColor('#' + match.captured(1))) : std::nullopt;
}

} // namespace vanu::ui
