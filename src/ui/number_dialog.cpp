/*
 * Builds a keypad whose keys all arrive in press(), which edits m_text and shows it again, or on
 * "Ok" checks it against the bounds and closes the dialog with it. The number stays a string
 * throughout.
 */
#include "ui/number_dialog.h"

#include "ui/alert_box.h"
#include "ui/key_pad.h"
#include "ui/label.h"
#include "ui/panel.h"

namespace vanu::ui {

NumberDialog::NumberDialog(NumberRequest request)
    : WithResult({.title = request.title, .width = 400, .closeButton = true}),
      m_request(std::move(request)),
      m_text(m_request.start),
      m_display(label({}, text::headline, Qt::AlignRight))
{
    std::vector<QStringList> rows{{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}};
    if (m_request.decimals > 0)
        rows.insert(rows.end(), {{"00", "0", "."}, {"⌫", "clear", "Ok"}});
    else
        rows.insert(rows.end(), {{"clear", "0", "⌫"}, {"Ok"}});
    addContent(new Panel(row({m_display}, {.around = padding}), Tone::Background, cornerRadius));
    addContent(new KeyGrid(rows, [this](const QString& key) { return press(key); }));
    showText();
}

Task<> NumberDialog::press(QString key)
{
    constexpr int longest = 12;
    if (key == "Ok") {
        const Entry typed = m_request.bounds ? readEntry(m_text, *m_request.bounds) : Entry{};
        if (m_request.bounds && !typed.ok())
            co_await AlertBox::errorAlert(typed.problem);
        else
            finish(m_text);
        co_return;
    }
    // The first key starts from an empty text, except "⌫", which edits the start text.
    const bool fresh = !std::exchange(m_touched, true) && key != "⌫";
    const QString typed = afterKey(fresh ? QString() : m_text, key);
    const qsizetype point = typed.indexOf('.');
    const bool fits =
        typed.size() <= longest && (point < 0 || typed.size() - point - 1 <= m_request.decimals);
    // With two decimals, "1.250" has 5 - 1 - 1 = 3 digits after the point and is dropped. A
    // shorter text is taken even if it does not fit yet, so that an overlong start can be deleted.
    if (fits || typed.size() < m_text.size())
        m_text = typed == "." ? "0." : typed;
    showText();
}

void NumberDialog::showText()
{
    m_display->setText(m_request.prefix + (m_text.isEmpty() ? "0" : m_text));
    m_display->setTone(m_text.isEmpty() ? Tone::Muted : Tone::Text);
}

} // namespace vanu::ui
