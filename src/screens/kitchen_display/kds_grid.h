// Cards in four columns of their own heights, each card going to the shortest column, in an area
// that scrolls. Only what moves is drawn again: a card that arrives below the others leaves the
// cards above it as they were on screen.
#pragma once

#include <QScrollArea>

#include <vector>

namespace vanu {

class KdsTicketCard;

class KdsGrid : public QScrollArea {
public:
    static constexpr int columns = 4;
    static constexpr int spacing = 2;

    KdsGrid();

    /// Takes the cards, in list order, and drops the ones before.
    void setCards(std::vector<KdsTicketCard*> cards);
    [[nodiscard]] const std::vector<KdsTicketCard*>& cards() const { return m_cards; }
    /// Lays the cards out again, as when their contents have changed height.
    void place();
    /// The cards that can be seen now.
    [[nodiscard]] std::vector<KdsTicketCard*> visibleCards() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<KdsTicketCard*> m_cards;
    QWidget* m_sheet;
};

} // namespace vanu
