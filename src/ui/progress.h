// Signs that something is under way.
#pragma once

#include "base/clock.h"

#include <QWidget>

namespace vanu::ui {

class Spinner : public QWidget {
public:
    explicit Spinner(int size = 48);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Timer m_nextFrame;
};

class ProgressBar : public QWidget {
public:
    ProgressBar();

    /// From 0 to 1.
    void setFraction(double fraction);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_fraction = 0;
};

} // namespace vanu::ui
