#include "ui/alert_box.h"

#include "ui/label.h"
#include "ui/navigator.h"
#include "ui/panel.h"

namespace vanu {
namespace {

using namespace ui;

class QuestionDialog : public DialogOf<int> {
public:
    explicit QuestionDialog(const Question& question)
        : WithResult({.title = question.title,
                      .dismissible = question.dismissible,
                      .closesOnTap = question.buttons.isEmpty()})
    {
        const TextStyle style = text::body.sized(question.title.isEmpty() ? 20 : 18);
        if (!question.text.isEmpty())
            addContent(new ScrollArea(column({paragraph(question.text, style)})));
        for (int index = 0; index < question.buttons.size(); ++index) {
            const bool main = index == question.buttons.size() - 1;
            addButton({.text = question.buttons[index],
                       .style = main ? ButtonStyle::Primary : ButtonStyle::Normal},
                      [this, index] { finish(index); });
        }
        if (question.closeAfter > 0ms)
            m_closing.startOnce(question.closeAfter, [this] { close(); });
    }

private:
    Timer m_closing;
};

Task<> tell(Question question)
{
    co_await ask(question);
}

/// The first button says no and the second yes.
Task<bool> agrees(Question question)
{
    co_return co_await ask(question) == 1;
}

Task<QString> answerTo(Question question, QStringList answers)
{
    co_return answers.value((co_await ask(question)).value_or(0));
}

} // namespace

Task<std::optional<int>> ui::ask(const Question& question)
{
    return navigator().show<QuestionDialog>(question);
}

Task<> AlertBox::showAlert(QString content, QString title)
{
    return tell({.title = title, .text = content, .buttons = {"Close"}, .dismissible = true});
}

Task<> AlertBox::errorAlert(QString message)
{
    return showAlert(message, "Alert");
}

Task<> AlertBox::notify(QString text)
{
    return tell({.text = text, .buttons = {"Ok"}});
}

Task<> AlertBox::paymentAlertWithoutConfirm(QString content, QString title, bool customerFacing)
{
    const bool approved = content.contains("approve", Qt::CaseInsensitive);
    return tell({.title = title,
                 .text = content,
                 .buttons = {"OK"},
                 .dismissible = true,
                 .closeAfter = customerFacing ? 1s : (approved ? 3s : 0s)});
}

Task<bool> AlertBox::confirmAlert(QString text, QString title)
{
    return agrees({.title = title, .text = text, .buttons = {"Cancel", "Confirm"}});
}

Task<bool> AlertBox::paymentAlert(QString content, QString title)
{
    return agrees({.title = title, .text = content, .buttons = {"Decline", "Accept Payment"}});
}

Task<bool> AlertBox::queryLastPrintStatus(QString which)
{
    const QString question = "Query Last Incomplete payment status";
    return agrees({.title = "Payment Update",
                   .text = which.isEmpty() ? question : question + "\n\n" + which,
                   .buttons = {"Cancel", "Ok"}});
}

Task<QString> AlertBox::breakAlert(QString text)
{
    return answerTo({.text = text, .buttons = {"Cancel", "Break", "Clock Out"}},
                    {"cancel", "break", "clockout"});
}

Task<QString> AlertBox::breakOptions(QString text)
{
    return answerTo({.text = text, .buttons = {"Cancel", "Unpaid \n Break", "Paid \n Break"}},
                    {"cancel", "unpaid", "paid"});
}

Task<QString> AlertBox::breakEndAlert(QString text)
{
    return answerTo({.text = text, .buttons = {"Cancel", "End Break"}}, {"cancel", "break"});
}

void Toast::show(const QString& text, Milliseconds duration)
{
    ask({.text = text, .dismissible = true, .closeAfter = duration});
}

Task<> utils::alertAlert(QString message)
{
    return tell({.title = "Alert", .text = message, .dismissible = true});
}

Task<bool> utils::validateClick(QString label)
{
    return agrees({.title = "Alert",
                   .text = "Are you sure to change " + label + " ?",
                   .buttons = {"Cancel", "Ok"},
                   .dismissible = true});
}

} // namespace vanu
