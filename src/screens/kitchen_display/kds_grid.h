// Cards in four columns of their own heights, each card going to the shortest column.
#pragma once

#include <QWidget>

#include <vector>

namespace vanu {

class KdsTicketCard;

class KdsGrid : public QWidget {
public:
    static constexpr int columns = 4;
    static constexpr int spacing = 2;

    KdsGrid();

    /// Takes the cards, in list order, and drops the ones before.
    void setCards(std::vector<KdsTicketCard*> cards);
    [[nodiscard]] const std::vector<KdsTicketCard*>& cards() const { return m_cards; }
    /// Lays the cards out again, as when their contents have changed height.
    void place();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<KdsTicketCard*> m_cards;
};

} // namespace vanu
