// A row of pills of which one is selected. It scrolls sideways when they do not fit.
#pragma once

#include "ui/button.h"
#include "ui/panel.h"

#include <vector>

namespace vanu::ui {

class Tabs : public ScrollArea {
public:
    /// The handler runs on a tap, not on `setCurrent`.
    Tabs(const QStringList& titles, Handler<int> changed);

    void setTitles(const QStringList& titles);
    void setCurrent(int index);
    [[nodiscard]] int current() const { return m_current; }

private:
    Handler<int> m_changed;
    std::vector<Button*> m_tabs;
    int m_current = 0;
};

} // namespace vanu::ui
