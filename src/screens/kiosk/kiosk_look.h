// What the kiosk's screens share: type and targets sized for a customer at arm's length, the
// shop's own kiosk colours, and the dialogs that customers answer.
#pragma once

#include "base/json.h"
#include "screens/kiosk/kiosk_motion.h"
#include "ui/button.h"
#include "ui/dialog.h"
#include "ui/panel.h"

class QGridLayout;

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

/// The shop's kiosk text colour, "kiosk_font" of its configuration, when it names one that reads.
[[nodiscard]] std::optional<QColor> textColour(const Json& configuration);
/// The kiosk's container colour: nothing when the configuration came without data, else its
/// "container_background_color", or the theme's dark grey or white when it names none that reads.
[[nodiscard]] std::optional<QColor> containerBackground(const Json& configuration, bool dark);
/// Both, from the configuration that the back office last sent.
[[nodiscard]] std::optional<QColor> textColour();
[[nodiscard]] std::optional<QColor> containerBackground();

[[nodiscard]] ui::Button* button(const QString& text, ui::ButtonStyle style, ui::Action action,
                                 int height = target);

/// The bar under a kiosk page: what the order comes to, then its buttons at the far end. Where
/// they do not fit on one line, the summary takes a line of its own above the buttons, so that a
/// total is never cut short.
class BottomBar : public ui::Panel {
public:
    /// `summary` may be none, for buttons alone.
    BottomBar(QWidget* summary, std::vector<ui::Button*> buttons);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place(bool stacked);

    QWidget* m_summary;
    std::vector<ui::Button*> m_buttons;
    QGridLayout* m_grid;
    std::optional<bool> m_stacked;
};

/// "TOTAL : " over the amount, as the kiosk's bars show what the order comes to.
[[nodiscard]] QWidget* totalSummary(const QString& caption, QWidget* amount,
                                    std::vector<QWidget*> before = {});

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
    /// In the shop's kiosk colours: its container colour, and its text colour on it.
    bool shopColours = false;
};
[[nodiscard]] Task<std::optional<int>> ask(Question question);
/// A message and its "Close" button.
Task<> tell(QString title, QString message);

/// A dialog that closes itself after a while, unless something else closed it first: "Added to
/// Order", a saving, or the order being prepared.
struct Brief {
    Motion motion;
    /// The motion's side.
    int side = 0;
    /// White on the veil, under the motion; none for the motion alone.
    QString text;
    int textSize = 20;
    Milliseconds duration{};
};
/// Over the veil, without a card; a tap beside it does not close it.
class BriefNotice : public ui::Dialog {
public:
    explicit BriefNotice(const Brief& brief);

protected:
    void paintEvent(QPaintEvent* event) override;
};
Task<> showBriefly(Brief brief);

} // namespace vanu::kiosk
