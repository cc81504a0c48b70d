#include "ui/key_pad.h"

#include "ui/layout.h"

#include <QKeyEvent>

namespace vanu::ui {
namespace {

const QStringList backspaceLabels{"<", "⌫"};
const QStringList clearLabels{"Clear", "clear"};
const QStringList mainLabels{"Ok", "OK", "Save"};

ButtonOptions optionsOf(const QString& label, int height)
{
    if (backspaceLabels.contains(label))
        return {.icon = Icon::Backspace, .name = label, .height = height};
    if (clearLabels.contains(label))
        return {.text = label, .style = ButtonStyle::Danger, .height = height, .textSize = 18};
    if (mainLabels.contains(label))
        return {.text = label, .style = ButtonStyle::Primary, .height = height, .textSize = 20};
    return {.text = label, .height = height, .textSize = height > 64 ? 28 : 24};
}

QStringList labelsFor(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Backspace:
        return backspaceLabels;
    case Qt::Key_Delete:
        return clearLabels;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return mainLabels;
    default:
        return {event.text()};
    }
}

std::vector<QStringList> letterRows()
{
    std::vector<QStringList> rows;
    for (const char* keys : {"1234567890", "QWERTYUIOP", "ASDFGHJKL", "#ZXCVBNM⌫"})
        rows.push_back(QString(keys).split("", Qt::SkipEmptyParts));
    return rows;
}

} // namespace

KeyButton::KeyButton(const QString& label, Handler<QString> pressed, int height)
    : Button(optionsOf(label, height), [label, pressed] { return pressed(label); })
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setMinimumSize(touchSize, touchSize);
}

KeyGrid::KeyGrid(const std::vector<QStringList>& rows, const Handler<QString>& pressed,
                 int keyHeight, int spacing)
{
    QBoxLayout* lines = column({}, {.between = spacing});
    for (const QStringList& labels : rows) {
        QBoxLayout* line = row({}, {.between = spacing});
        for (const QString& label : labels)
            line->addWidget(m_keys[label] = new KeyButton(label, pressed, keyHeight), 1);
        lines->addLayout(line, 1);
    }
    setLayout(lines);
}

bool KeyGrid::type(const QKeyEvent& event)
{
    for (const QString& label : labelsFor(event)) {
        if (m_keys.contains(label)) {
            key(label)->click();
            return true;
        }
    }
    return false;
}

LetterKeyboard::LetterKeyboard(const Handler<QString>& pressed, int keyHeight)
    : KeyGrid(letterRows(), pressed, keyHeight)
{}

KeyPad::KeyPad(const Handler<QString>& pressed)
    : KeyGrid({{"1", "2", "3"},
               {"4", "5", "6"},
               {"7", "8", "9"},
               {"00", "0", "."},
               {"<", "Clear", "Save"}},
              pressed, 56)
{
    setMinimumWidth(3 * 100 + 2 * gap);
}

QString afterKey(const QString& text, const QString& key)
{
    if (backspaceLabels.contains(key))
        return text.left(text.size() - 1);
    if (clearLabels.contains(key))
        return {};
    return key == "." && text.contains('.') ? text : text + key;
}

} // namespace vanu::ui
