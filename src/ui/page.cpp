/*
 * Paints the whole exposed area itself, because WA_OpaquePaintEvent stops Qt from clearing it
 * first.
 */
#include "ui/page.h"

#include "ui/theme.h"

#include <QPaintEvent>
#include <QPainter>

namespace vanu::ui {

Page::Page()
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Page::paintEvent(QPaintEvent* event)
{
    QPainter(this).fillRect(event->rect(), colour(Tone::Background));
}

} // namespace vanu::ui
