/*
 * Supplies the kiosk's screens with their shared pieces: the shop's colours, the bottom bar, text
 * casing, questions and short notices. The colours are read from the configuration on each call,
 * so a dialog takes those in force when it is built. ask() and showBriefly() are awaited by the
 * caller and go on when the dialog is answered or its time is up.
 */
#include "screens/kiosk/kiosk_look.h"

#include "base/registry.h"
#include "screens/shared/routes.h"
#include "services/links/global_state_controller.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/navigator.h"

#include <QGridLayout>
#include <QPainter>
#include <QRegularExpression>

namespace vanu::kiosk {
namespace {

using namespace ui;

// A missing key, a value that is not a string and a configuration that is not an object all give
// nothing. The tests run in this order so that the key is looked up in an object only, and read
// once it is known to be there.
std::optional<QColor> colourOf(const Json& configuration, const char* key)
{
    const Json* value = configuration.is_object() ? &configuration : nullptr;
    if (!value || !value->contains(key) || !(*value)[key].is_string())
        return std::nullopt;
    return HexColor::fromHex(QString::fromStdString((*value)[key].get<std::string>()));
}

/// White when there is no container colour; the shop's text colour, or one that reads on it.
DialogOptions questionCard(const Question& question)
{
    DialogOptions options{
        .title = question.title, .width = 640, .dismissible = question.dismissible};
    // Without shopColours the background stays unset, and paintIn() then leaves the palette alone.
    if (question.shopColours)
        options.background = containerBackground().value_or(QColor(Qt::white));
    return options;
}

void paintIn(QWidget* widget, const std::optional<QColor>& background)
{
    if (!background)
        return;
    // The shop's own text colour wins; otherwise lightness decides. The dark grey 0x222222 has a
    // lightness of about 0.13 and gets white ink, a white card gets black.
    const QColor ink = textColour().value_or(background->lightnessF() < 0.5 ? QColor(Qt::white)
                                                                            : QColor(Qt::black));
    QPalette palette = widget->palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
        palette.setColor(role, ink);
    widget->setPalette(palette);
}

class KioskQuestion : public DialogOf<int> {
public:
    explicit KioskQuestion(const Question& question) : DialogOf<int>(questionCard(question))
    {
        paintIn(this, questionCard(question).background);
        addContent(paragraph(question.text, text::title, Qt::AlignHCenter));
        for (int index = 0; index < question.buttons.size(); ++index) {
            const bool last = index + 1 == question.buttons.size();
            // Given styles apply by position and the rest fall back: with one style for two
            // buttons, the first takes it and the last is Primary. With none, the last is Primary
            // and those before it Normal.
            const ButtonStyle style = index < std::ssize(question.styles)
                                          ? question.styles[index]
                                          : (last ? ButtonStyle::Primary : ButtonStyle::Normal);
            addButton(
                {.text = question.buttons[index], .style = style, .height = target, .textSize = 24},
                [this, index] { finish(index); });
        }
    }
};

} // namespace

std::optional<QColor> textColour(const Json& configuration)
{
    return colourOf(configuration, "kiosk_font");
}

std::optional<QColor> containerBackground(const Json& configuration, bool dark)
{
    if (configuration.is_null())
        return std::nullopt;
    return colourOf(configuration, "container_background_color")
        .value_or(dark ? QColor(0x22, 0x22, 0x22) : QColor(Qt::white));
}

std::optional<QColor> textColour()
{
    return textColour(Registry::find<GlobalStateController>().configurationData());
}

std::optional<QColor> containerBackground()
{
    return containerBackground(Registry::find<GlobalStateController>().configurationData(),
                               isDarkTheme());
}

// The grid is handed to the base class first, so layout() already returns it when m_grid is set.
BottomBar::BottomBar(QWidget* summary, std::vector<Button*> buttons)
    : Panel(new QGridLayout, Tone::Raised, 0),
      m_summary(summary),
      m_buttons(std::move(buttons)),
      m_grid(static_cast<QGridLayout*>(layout()))
{
    m_grid->setContentsMargins(16, 16, 16, 16);
    m_grid->setHorizontalSpacing(16);
    m_grid->setVerticalSpacing(12);
    // The summary sits in column 0 and the buttons start at column 2. The empty column between
    // them takes the spare width and pushes them to opposite ends.
    m_grid->setColumnStretch(1, 1);
    place(false);
}

void BottomBar::resizeEvent(QResizeEvent* event)
{
    Panel::resizeEvent(event);
    // Adds up the width of one line: margins, then each part with a gap of 16. A summary of 300
    // with buttons of 160 and 240 needs 32 + 316 + 176 + 256 = 780, so a bar 768 wide stacks and
    // one 800 wide does not.
    int needed = 2 * 16;
    if (m_summary)
        needed += m_summary->sizeHint().width() + 16;
    for (const Button* made : m_buttons)
        needed += std::max(made->sizeHint().width(), made->minimumWidth()) + 16;
    const bool stacked = m_summary && needed > width();
    // Laid out again only when the answer changes, not on every resize. Without a summary there is
    // nothing to stack.
    if (m_stacked != stacked)
        place(stacked);
}

void BottomBar::place(bool stacked)
{
    m_stacked = stacked;
    // Deletes the layout's items, not the widgets in them; those remain children of the bar and
    // are added again below.
    while (QLayoutItem* item = m_grid->takeAt(0))
        delete item;
    const int buttonRow = stacked ? 1 : 0;
    // Two columns ahead of the buttons plus one for each: with two buttons a stacked summary spans
    // 4.
    const int columns = 2 + static_cast<int>(m_buttons.size());
    if (m_summary)
        m_grid->addWidget(m_summary, 0, 0, 1, stacked ? columns : 1);
    for (int index = 0; index < std::ssize(m_buttons); ++index)
        m_grid->addWidget(m_buttons[index], buttonRow, 2 + index);
}

QWidget* totalSummary(const QString& caption, QWidget* amount, std::vector<QWidget*> before)
{
    QBoxLayout* line = row({}, {.between = 10});
    for (QWidget* widget : before)
        append(*line, widget);
    append(*line, column({label(caption, text::strong.in(Tone::Muted)), amount}, {.between = 0}));
    return group(line);
}

Button* button(const QString& text, ButtonStyle style, Action action, int height)
{
    return ui::button({.text = text, .style = style, .height = height, .textSize = 24},
                      std::move(action));
}

QString toCapitalized(const QString& text)
{
    // The rest is lowered too, so "BBQ" becomes "Bbq".
    return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1).toLower();
}

QString toTitleCase(const QString& text)
{
    // Works on a copy, since replace() changes the string in place. A blank at the start or end
    // survives as a single one: it splits off an empty word, which toCapitalized() passes through.
    QStringList words = QString(text).replace(QRegularExpression(" +"), " ").split(' ');
    for (QString& word : words)
        word = toCapitalized(word);
    return words.join(' ');
}

void returnToLanding()
{
    navigator().popTo(KioskRoute::name);
}

// The question is taken by value, so it lives in the coroutine until the answer is there.
Task<std::optional<int>> ask(Question question)
{
    co_return co_await navigator().show<KioskQuestion>(question);
}

Task<> tell(QString title, QString message)
{
    co_await ask({.title = std::move(title), .text = std::move(message), .buttons = {"Close"}});
}

BriefNotice::BriefNotice(const Brief& brief)
    : Dialog({.width = std::max(560, brief.side), .dismissible = false, .transparent = true})
{
    // Indexed by the value of Motion, so the order must match that enum; a motion beyond the four
    // makes at() throw.
    static constexpr std::array<const char*, 4> names{"Added", "Saving", "Being prepared",
                                                      "Order placed"};
    auto* motion = new MotionView(brief.motion, brief.side);
    motion->setAccessibleName(names.at(static_cast<std::size_t>(brief.motion)));
    addContent(aligned(motion, Qt::AlignHCenter));
    if (!brief.text.isEmpty()) {
        addContent(
            paragraph(brief.text, {brief.textSize, QFont::Black, Tone::OnAlarm}, Qt::AlignHCenter));
    }
}

// The extra black goes over the dialog's own painting but under the motion and the text, which are
// child widgets and are painted after their parent.
void BriefNotice::paintEvent(QPaintEvent* event)
{
    Dialog::paintEvent(event);
    // The light theme's veil is too pale for white text.
    if (!isDarkTheme())
        QPainter(this).fillRect(rect(), QColor(0, 0, 0, 110));
}

Task<> showBriefly(Brief brief)
{
    // The notice lives as long as this coroutine: it closes when the delay is over, and the caller
    // continues after that.
    const Scoped<BriefNotice> notice(brief);
    co_await delay(brief.duration);
}

} // namespace vanu::kiosk
