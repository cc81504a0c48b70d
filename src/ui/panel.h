// Containers: a filled panel, a dividing line and an area that scrolls.
#pragma once

#include "ui/theme.h"

#include <QScrollArea>

namespace vanu::ui {

class Panel : public QWidget {
public:
    explicit Panel(QLayout* layout, Tone tone = Tone::Surface, int radius = panelRadius);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Tone m_tone;
    int m_radius;
};

[[nodiscard]] QWidget* divider();

/// For a form or a handful of controls; a long list is a ListOf. It asks for the room that its
/// content needs and scrolls when it gets less.
class ScrollArea : public QScrollArea {
public:
    explicit ScrollArea(QLayout* content, Qt::Orientation orientation = Qt::Vertical);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    bool viewportEvent(QEvent* event) override;
};

} // namespace vanu::ui
