#include "screens/kitchen_display/kds_grid.h"

#include "screens/kitchen_display/kds_ticket_card.h"
#include "ui/drag_scroller.h"

#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>
#include <array>

namespace vanu {

KdsGrid::KdsGrid() : m_sheet(new QWidget)
{
    ui::makeTouchScrollable(*this);
    setFocusPolicy(Qt::NoFocus);
    // The sheet is sized here, not by a layout: a layout would draw the whole sheet again each
    // time a card makes it taller, where only the new part needs drawing.
    setWidgetResizable(false);
    m_sheet->setAttribute(Qt::WA_StaticContents);
    setWidget(m_sheet);
    // The display's own background shows through.
    m_sheet->setAutoFillBackground(false);
}

void KdsGrid::setCards(std::vector<KdsTicketCard*> cards)
{
    for (KdsTicketCard* card : m_cards) {
        if (std::ranges::find(cards, card) == cards.end()) {
            card->hide();
            card->deleteLater();
        }
    }
    m_cards = std::move(cards);
    std::vector<KdsTicketCard*> arrived;
    for (KdsTicketCard* card : m_cards) {
        if (card->parentWidget() != m_sheet) {
            card->setParent(m_sheet);
            arrived.push_back(card);
        }
    }
    // Shown once in place, so that they draw nothing over the cards where they would first stand.
    place();
    for (KdsTicketCard* card : arrived)
        card->show();
}

void KdsGrid::place()
{
    const int width = viewport()->width();
    const int columnWidth = std::max(1, (width - (columns - 1) * spacing) / columns);
    std::array<int, columns> heights{};
    // Each card keeps its button in sight.
    const int most = std::max(240, viewport()->height() - 2 * spacing);
    for (KdsTicketCard* card : m_cards) {
        card->setMostHeight(most);
        const auto shortest = std::ranges::min_element(heights);
        const auto column = static_cast<int>(shortest - heights.begin());
        const int height = card->heightForWidth(columnWidth);
        card->setGeometry(column * (columnWidth + spacing), *shortest, columnWidth, height);
        *shortest += height + spacing;
    }
    const QSize size(width, std::max(1, *std::ranges::max_element(heights)));
    if (m_sheet->size() != size)
        m_sheet->resize(size);
}

std::vector<KdsTicketCard*> KdsGrid::visibleCards() const
{
    const QRect shown(QPoint(0, verticalScrollBar()->value()), viewport()->size());
    std::vector<KdsTicketCard*> visible;
    std::ranges::copy_if(m_cards, std::back_inserter(visible), [&](const KdsTicketCard* card) {
        return card->geometry().intersects(shown);
    });
    return visible;
}

void KdsGrid::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    place();
}

} // namespace vanu
