// How the customer display paints: its own colours and fonts, and what each of its views is given.
#pragma once

#include "services/customer_display/customer_display_controller.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QStringList>

#include <functional>

namespace vanu {

class PhotoCache;

namespace display_look {

// The display's own colours: it is the shop's window, the same in either theme of the till.
inline const QColor ink{0, 0, 0};
inline const QColor paper{0xFF, 0xFF, 0xFF};
inline const QColor rule{0xBD, 0xBD, 0xBD};
inline const QColor voidRed{0xF4, 0x43, 0x36};
inline const QColor crossRed{0xB7, 0x1C, 0x1C};
inline const QColor backdrop{0x1E, 0x21, 0x27};

inline constexpr char currency[] = "$";
inline constexpr int logoWidth = 200;
inline constexpr int logoHeight = 100;

[[nodiscard]] QColor withAlpha(QColor colour, double alpha);
[[nodiscard]] QFont displayFont(int size, QFont::Weight weight = QFont::Normal,
                                bool italic = false);
void write(QPainter& painter, const QRectF& area, const QString& text, const QFont& font,
           const QColor& colour, int flags = Qt::AlignLeft | Qt::AlignVCenter);
/// The red line through a voided line's text.
void strike(QPainter& painter, const QRectF& area, const QString& text, const QFont& font,
            bool alignRight);

} // namespace display_look

/// What a view of the display paints with, and where it tells what it shows.
struct DisplayScene {
    QPainter& painter;
    /// The whole page.
    QRect page;
    const CustomerDisplayController& display;
    PhotoCache& photos;
    /// The widget that a photo repaints once it has loaded.
    QWidget* viewer;
    /// Every text shown, for whoever reads the screen.
    QStringList& reading;
    /// Paints the shop's logo in that box, unless staff have hidden it.
    std::function<void(const QRect&)> logo;
};

/// Tax, the discount where asked, sub total and total, one row each; gives the height they took.
int paintTotals(const DisplayScene& scene, QPainter& painter, const QRect& area, bool withDiscount,
                QStringList& reading);

} // namespace vanu
