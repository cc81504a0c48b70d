// Text and icons on a screen. Text is always plain, wherever it came from.
#pragma once

#include "ui/icon.h"
#include "ui/theme.h"

#include <QLabel>

namespace vanu::ui {

/// A line that does not fit is cut with "…", unless the label wraps.
class Label : public QLabel {
public:
    explicit Label(const QString& text = {}, const TextStyle& style = text::body);

    void setTextStyle(const TextStyle& style);
    void setTone(Tone tone) { setTextStyle(m_style.in(tone)); }

    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TextStyle m_style;
};

[[nodiscard]] Label* label(const QString& text, const TextStyle& style = text::body,
                           Qt::Alignment alignment = Qt::AlignLeft);
/// Wraps onto as many lines as it needs.
[[nodiscard]] Label* paragraph(const QString& text, const TextStyle& style = text::body,
                               Qt::Alignment alignment = Qt::AlignLeft);

class IconLabel : public QWidget {
public:
    explicit IconLabel(Icon icon, Tone tone = Tone::Muted, int size = 24);

    void setIcon(Icon icon, Tone tone);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Icon m_icon;
    Tone m_tone;
};

} // namespace vanu::ui
