// The program's own drawings.
#pragma once

#include <QWidget>

namespace vanu::ui {

/// An SVG resource that covers the widget. A layout set on it lies over the drawing.
class Picture : public QWidget {
public:
    explicit Picture(QString resource);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_resource;
    QPixmap m_rendered;
};

/// The SVG resource, covering a pixmap of that size.
[[nodiscard]] QPixmap renderedPicture(const QString& resource, QSize pixels);

/// The flavour's mark, `height` high, and the product's name beside it.
[[nodiscard]] QWidget* logo(int height = 40);

} // namespace vanu::ui
