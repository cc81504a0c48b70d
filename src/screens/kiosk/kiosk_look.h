// What the kiosk's screens share: type and targets sized for a customer at arm's length, the
// shop's own kiosk colours, and the dialogs that customers answer.
#pragma once

#include "ui/button.h"
#include "ui/dialog.h"

namespace vanu::kiosk {

/// The least height of anything a customer taps.
inline constexpr int target = 72;

namespace text {
inline constexpr ui::TextStyle caption{18, QFont::Normal, ui::Tone::Muted};
inline constexpr ui::TextStyle body{22, QFont::Medium};
inline constexpr ui::TextStyle strong{22, QFont::DemiBold};
inline constexpr ui::TextStyle price{24, QFont::Bold, ui::Tone::Price};
inline constexpr ui::TextStyle title{30, QFont::Bold};
inline constexpr ui::TextStyle headline{44, QFont::Bold};
inline constexpr ui::TextStyle huge{110, QFont::Black};
} // namespace text

[[nodiscard]] ui::Button* button(const QString& text, ui::ButtonStyle style, ui::Action action,
                                 int height = target);

/// "" for "", else the first letter raised and the rest lowered.
[[nodiscard]] QString toCapitalized(const QString& text);
/// Each word capitalised, runs of blanks made one.
[[nodiscard]] QString toTitleCase(const QString& text);

/// Closes every page and dialog above the landing screen.
void returnToLanding();

/// A dialog with big buttons, the last drawn as the main one. The index of the tapped button, or
/// nothing when it closed otherwise.
struct Question {
    QString title;
    QString text;
    QStringList buttons;
    /// Styles by button; Normal where none is given.
    std::vector<ui::ButtonStyle> styles;
    bool dismissible = false;
};
[[nodiscard]] Task<std::optional<int>> ask(Question question);
/// A message and its "Close" button.
Task<> tell(QString title, QString message);

/// A dialog that closes itself after a while, unless something else closed it first: "Added to
/// Order", a saving, or the order being prepared.
Task<> showBriefly(QString text, Milliseconds duration, ui::TextStyle style = text::title);

} // namespace vanu::kiosk
