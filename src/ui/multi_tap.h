// Runs one action on every tap of its child, and another on a quick run of taps.
#pragma once

#include "ui/action.h"

#include <QAbstractButton>

namespace vanu::ui {

/// The run is counted across the whole program: `multiTap` runs from tap `count` + 2 on, where
/// each tap follows the last within a second.
class MultiTap : public QAbstractButton {
public:
    MultiTap(QWidget* child, Action singleTap, Action multiTap, int count);

protected:
    void paintEvent(QPaintEvent*) override {}
};

} // namespace vanu::ui
