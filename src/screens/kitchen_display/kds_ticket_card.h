// One kitchen ticket as a card: its number and age, who and where it is for, its lines with their
// done marks, and the button that bumps or recalls it. The age and its alert colour follow the
// clock at every paint; the rest is laid out when the ticket or the look changes.
#pragma once

#include "screens/kitchen_display/kds_card_layout.h"

#include <QWidget>

#include <functional>

namespace vanu {

struct KdsCardLook {
    bool selected = false;
    /// Its bump or recall is being saved: a spinner in place of the content.
    bool saving = false;
    /// Drawn alone by the whole-ticket view: always selected, and its lines in regular weight.
    bool wholeView = false;

    bool operator==(const KdsCardLook&) const = default;
};

struct KdsCardActions {
    std::function<void()> toggle;
    std::function<void()> expand;
    std::function<void(const QString& lineId, bool done)> tick;
};

class KdsTicketCard : public QWidget {
public:
    KdsTicketCard(KdsTicket ticket, KdsCardLook look, KdsCardActions actions);

    [[nodiscard]] const KdsTicket& ticket() const { return m_ticket; }
    void setTicket(KdsTicket ticket);
    [[nodiscard]] const KdsCardLook& look() const { return m_look; }
    void setLook(KdsCardLook look);

    /// The most the card may take: the lines that would make it taller give way to a note that
    /// there are more, and the whole ticket shows them. 0 for no bound.
    void setMostHeight(int height);

    /// Draws the age and its colour again, and nothing else.
    void updateAge();

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    /// Lays the card out for its width, and puts a control over each place that takes a tap.
    void relayout();
    [[nodiscard]] kds::CardLayout lay(int width) const;
    void act(const kds::CardHit& hit);
    void paintHeader(QPainter& painter) const;
    void paintTicks(QPainter& painter, const QRectF& dirty) const;
    void paintButtons(QPainter& painter) const;
    void paintStamps(QPainter& painter) const;
    void paintHold(QPainter& painter, const QString& words) const;
    [[nodiscard]] bool isDark() const;
    [[nodiscard]] QColor cardText() const;

    KdsTicket m_ticket;
    KdsCardLook m_look;
    KdsCardActions m_actions;
    kds::CardLayout m_layout;
    /// The card paints them; they take the taps and name what they do.
    std::vector<QWidget*> m_spots;
    QWidget* m_reading;
    bool m_hovered = false;
    int m_mostHeight = 0;
};

} // namespace vanu
