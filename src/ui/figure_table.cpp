#include "ui/figure_table.h"

#include "ui/painting.h"

#include <QPaintEvent>
#include <QPainter>

namespace vanu::ui {
namespace {

constexpr int rowGap = gap;

} // namespace

FigureTable::FigureTable()
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void FigureTable::addFigure(const QString& name, const QString& value, const TextStyle& style)
{
    m_entries.push_back({.kind = Kind::Figure, .name = name, .value = value, .style = style});
}

void FigureTable::addTitle(const QString& title, const TextStyle& style)
{
    m_entries.push_back({.kind = Kind::Title, .name = title, .style = style});
}

void FigureTable::addDivider()
{
    m_entries.push_back({.kind = Kind::Divider});
}

void FigureTable::showEntries()
{
    QStringList reading;
    for (const Entry& entry : m_entries) {
        if (entry.kind == Kind::Figure)
            reading << entry.name << entry.value;
        else if (entry.kind == Kind::Title)
            reading << entry.name;
    }
    reading.removeAll(QString());
    setAccessibleName(reading.join('\n'));
    if (const int height = totalHeight(); height != m_laidHeight) {
        m_laidHeight = height;
        updateGeometry();
    }
    update();
}

int FigureTable::heightOf(const Entry& entry) const
{
    return entry.kind == Kind::Divider ? 1 : lineHeight(entry.style);
}

int FigureTable::totalHeight() const
{
    int height = 0;
    for (const Entry& entry : m_entries)
        height += heightOf(entry) + rowGap;
    return std::max(0, height - rowGap);
}

int FigureTable::heightForWidth(int) const
{
    return totalHeight();
}

QSize FigureTable::sizeHint() const
{
    return {width() > 0 ? width() : 320, totalHeight()};
}

void FigureTable::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    int y = 0;
    for (const Entry& entry : m_entries) {
        const QRect line(0, y, width(), heightOf(entry));
        y += line.height() + rowGap;
        if (!line.intersects(dirty))
            continue;
        switch (entry.kind) {
        case Kind::Divider:
            painter.fillRect(line, colour(Tone::Line));
            break;
        case Kind::Title:
            drawText(painter, line, entry.name, entry.style, Qt::AlignCenter);
            break;
        case Kind::Figure: {
            // The value is never cut short; a long name gives way to it.
            const int valueWidth = std::min(width(), textWidth(entry.value, entry.style) + 2);
            drawText(painter, line.adjusted(width() - valueWidth, 0, 0, 0), entry.value,
                     entry.style, Qt::AlignRight | Qt::AlignVCenter);
            drawText(painter, line.adjusted(0, 0, -valueWidth - gap, 0), entry.name, entry.style,
                     Qt::AlignLeft | Qt::AlignVCenter);
            break;
        }
        }
    }
}

} // namespace vanu::ui
