// A view that floats on a scrim above the page: a title, content and a row of buttons.
#pragma once

#include "ui/button.h"
#include "ui/layout.h"
#include "ui/view.h"

#include <QColor>

namespace vanu::ui {

class Label;

enum class Placement { Centre, LeftEdge, RightEdge };

struct DialogOptions {
    QString title;
    int width = 480;
    /// 0 fits the content. Lists need a height. Both shrink to fit the window.
    int height = 0;
    bool dismissible = true;
    /// A dismissible dialog closes on a tap on itself too, as a message without buttons does.
    bool closesOnTap = false;
    /// A cross beside the title, named "Close".
    bool closeButton = false;
    /// Without the card behind the content.
    bool transparent = false;
    /// The card's colour, where it is not the theme's.
    std::optional<QColor> background;
    Placement placement = Placement::Centre;
};

class Dialog : public View {
public:
    explicit Dialog(DialogOptions options = {});

    void setTitle(const QString& title);
    /// Adds below what is there. Use `grow(...)` for a list.
    void addContent(const Item& item);
    /// Adds to the bottom row, whose buttons share the width.
    Button* addButton(ButtonOptions options, Action action);
    /// Adds beside the title, before the cross.
    void addTitleControl(QWidget* control);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    [[nodiscard]] bool isOpaque() const final { return false; }
    void placeCard();

    DialogOptions m_options;
    QWidget* m_card;
    Label* m_title;
    QBoxLayout* m_titleControls;
    QBoxLayout* m_content;
    QBoxLayout* m_buttons;
    /// The press that the next release ends would close the dialog.
    bool m_pressCloses = false;
};

template <typename T>
using DialogOf = WithResult<Dialog, T>;

} // namespace vanu::ui
