#include "screens/kiosk/kiosk_look.h"

#include "screens/shared/routes.h"
#include "ui/label.h"
#include "ui/navigator.h"

#include <QRegularExpression>

namespace vanu::kiosk {
namespace {

using namespace ui;

class KioskQuestion : public DialogOf<int> {
public:
    explicit KioskQuestion(const Question& question)
        : DialogOf<int>(
              {.title = question.title, .width = 640, .dismissible = question.dismissible})
    {
        addContent(paragraph(question.text, text::title, Qt::AlignHCenter));
        for (int index = 0; index < question.buttons.size(); ++index) {
            const bool last = index + 1 == question.buttons.size();
            const ButtonStyle style = index < std::ssize(question.styles)
                                          ? question.styles[index]
                                          : (last ? ButtonStyle::Primary : ButtonStyle::Normal);
            addButton(
                {.text = question.buttons[index], .style = style, .height = target, .textSize = 24},
                [this, index] { finish(index); });
        }
    }
};

class BriefNotice : public Dialog {
public:
    BriefNotice(const QString& text, const TextStyle& style)
        : Dialog({.width = 560, .dismissible = false})
    {
        addContent(space(24));
        addContent(paragraph(text, style, Qt::AlignHCenter));
        addContent(space(24));
    }
};

} // namespace

Button* button(const QString& text, ButtonStyle style, Action action, int height)
{
    return ui::button({.text = text, .style = style, .height = height, .textSize = 24},
                      std::move(action));
}

QString toCapitalized(const QString& text)
{
    return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1).toLower();
}

QString toTitleCase(const QString& text)
{
    QStringList words = QString(text).replace(QRegularExpression(" +"), " ").split(' ');
    for (QString& word : words)
        word = toCapitalized(word);
    return words.join(' ');
}

void returnToLanding()
{
    navigator().popTo(KioskRoute::name);
}

Task<std::optional<int>> ask(Question question)
{
    co_return co_await navigator().show<KioskQuestion>(question);
}

Task<> tell(QString title, QString message)
{
    co_await ask({.title = std::move(title), .text = std::move(message), .buttons = {"Close"}});
}

Task<> showBriefly(QString text, Milliseconds duration, TextStyle style)
{
    const Scoped<BriefNotice> notice(text, style);
    co_await delay(duration);
}

} // namespace vanu::kiosk
