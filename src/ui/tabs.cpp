/*
 * Fills a scrolling strip with one chip button per title and marks the current one. A tap moves
 * the selection before it launches the handler, so the handler already finds the new index in
 * `current`.
 */
#include "ui/tabs.h"

#include "ui/layout.h"

namespace vanu::ui {

Tabs::Tabs(const QStringList& titles, Handler<int> changed)
    : ScrollArea(row({}), Qt::Horizontal), m_changed(std::move(changed))
{
    setFixedHeight(touchSize);
    setTitles(titles);
}

void Tabs::setTitles(const QStringList& titles)
{
    auto& strip = static_cast<QBoxLayout&>(*widget()->layout());
    clear(strip);
    m_tabs.clear();
    for (int index = 0; index < titles.size(); ++index) {
        Button* tab = button({.text = titles[index], .style = ButtonStyle::Chip}, [this, index] {
            setCurrent(index);
            m_changed.launch(*this, index);
        });
        tab->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        strip.addWidget(tab);
        m_tabs.push_back(tab);
    }
    strip.addStretch();
    // The selection is kept by position: with index 3 selected and two new titles, it returns to
    // 0.
    setCurrent(m_current < titles.size() ? m_current : 0);
}

void Tabs::setCurrent(int index)
{
    m_current = index;
    for (int tab = 0; tab < std::ssize(m_tabs); ++tab)
        m_tabs[tab]->setSelected(tab == index);
}

} // namespace vanu::ui
