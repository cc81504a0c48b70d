// A row of chips that scrolls sideways and shows that it does: an arrow stands at each end beyond
// which there is more, and a tap on it scrolls on by most of a view.
#pragma once

#include "ui/panel.h"

namespace vanu::ui {

class Button;

class SideStrip : public QWidget {
public:
    explicit SideStrip(QLayout* content);

    [[nodiscard]] ScrollArea& area() const { return *m_area; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeArrows();

    ScrollArea* m_area;
    Button* m_back;
    Button* m_on;
};

} // namespace vanu::ui
