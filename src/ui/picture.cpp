/*
 * Renders an SVG resource to a pixmap that it covers completely, and keeps that pixmap between
 * paints until the widget's size in device pixels changes.
 */
#include "ui/picture.h"

#include "config/config.h"
#include "ui/label.h"
#include "ui/layout.h"

#include <QPainter>
#include <QSvgRenderer>

namespace vanu::ui {

Picture::Picture(QString resource) : m_resource(std::move(resource)) {}

void Picture::paintEvent(QPaintEvent*)
{
    const QSize pixels = size() * devicePixelRatioF();
    if (m_rendered.size() != pixels)
        m_rendered = renderedPicture(m_resource, pixels);
    QPainter(this).drawPixmap(rect(), m_rendered);
}

QPixmap renderedPicture(const QString& resource, QSize pixels)
{
    QPixmap rendered(pixels);
    rendered.fill(Qt::transparent);
    QSvgRenderer drawing(resource);
    // Scaled to cover, not to fit: a 100 by 50 view box in 80 by 80 pixels becomes 160 by 80 and,
    // once centred, loses 40 pixels at each side.
    QRectF area({}, drawing.viewBoxF().size().scaled(pixels, Qt::KeepAspectRatioByExpanding));
    area.moveCenter(QRectF(rendered.rect()).center());
    QPainter painter(&rendered);
    drawing.render(&painter, area);
    painter.end();
    return rendered;
}

QWidget* logo(int height)
{
    auto* mark = new Picture(Config::logo());
    mark->setFixedSize(height, height);
    QWidget* made = group(row({mark, label(Config::name(), text::headline.sized(height / 2))},
                              {.between = height / 4}));
    made->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return made;
}

} // namespace vanu::ui
