// Where everything on a kitchen ticket card goes for a given width: the header band, the row of who
// and where, each line with its details and its tick, the order note and the buttons. Measured
// here from the ticket and the display's preferences; the card only paints what this places.
#pragma once

#include "services/kitchen_display/kds_controller.h"

#include <QColor>
#include <QFont>
#include <QRectF>

namespace vanu::kds {

/// What the display's preferences ask of a card, read once for each layout.
struct CardStyle {
    QFont title;
    QFont table;
    QFont customer;
    QFont product;
    QFont size;
    QFont kitchenNote;
    QFont modifier;
    QFont combo;
    qreal buttonHeight = 0;
    bool alternativeCount = false;
    bool mini = false;
    bool reduced = false;
    /// Drawn alone by the whole-ticket view: its lines in regular weight.
    bool wholeView = false;
    bool dark = false;

    [[nodiscard]] static CardStyle read(bool wholeView, bool dark);
};

/// A font of the card in Inter, at a size in pixels.
[[nodiscard]] QFont cardFont(double size, QFont::Weight weight = QFont::Normal, bool italic = false,
                             bool struck = false);

struct CardPiece {
    QRectF area;
    /// Empty for the divider, which is a filled area.
    QString text;
    QFont font;
    QColor colour;
    int flags = 0;
    /// Read as one phrase with the piece before it.
    bool sameLine = false;
};

enum class CardTarget { Toggle, Expand, Tick };

struct CardHit {
    QRectF area;
    CardTarget target;
    QString lineId;
    bool done = false;
    /// What the line says, for naming its box.
    QString label;
};

struct CardLayout {
    int width = -1;
    int height = 0;
    /// The theme that its colours are of.
    bool dark = false;
    qreal headerHeight = 0;
    std::vector<CardPiece> pieces;
    std::vector<CardHit> hits;
    QRectF bumpButton;
    QRectF expandButton;
};

/// `mostHeight` bounds a card of the grid: the lines that would make it taller give way to a note
/// that there are more. 0 for no bound; the whole-ticket view has none.
[[nodiscard]] CardLayout layCard(const KdsTicket& ticket, const CardStyle& style, int width,
                                 int mostHeight);

/// The words laid across the middle of a card.
enum class Stamp { Void, Retrieved, Hold };
/// In the order in which they stand, top to bottom.
[[nodiscard]] std::vector<Stamp> stampsOf(const TicketsObject& ticket);
[[nodiscard]] QString stampText(Stamp stamp);

} // namespace vanu::kds
