#include "screens/kitchen_display/kds_grid.h"

#include "screens/kitchen_display/kds_ticket_card.h"

#include <algorithm>
#include <array>

namespace vanu {

KdsGrid::KdsGrid()
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void KdsGrid::setCards(std::vector<KdsTicketCard*> cards)
{
    for (KdsTicketCard* card : m_cards) {
        if (std::ranges::find(cards, card) == cards.end())
            card->deleteLater();
    }
    m_cards = std::move(cards);
    for (KdsTicketCard* card : m_cards) {
        if (card->parentWidget() != this)
            card->setParent(this);
        card->show();
    }
    place();
}

void KdsGrid::place()
{
    const int columnWidth = std::max(1, (width() - (columns - 1) * spacing) / columns);
    std::array<int, columns> heights{};
    for (KdsTicketCard* card : m_cards) {
        const auto shortest = std::ranges::min_element(heights);
        const auto column = static_cast<int>(shortest - heights.begin());
        const int height = card->heightForWidth(columnWidth);
        card->setGeometry(column * (columnWidth + spacing), *shortest, columnWidth, height);
        *shortest += height + spacing;
    }
    setFixedHeight(std::max(1, *std::ranges::max_element(heights)));
}

void KdsGrid::resizeEvent(QResizeEvent*)
{
    place();
}

} // namespace vanu
