// The small films of the kiosk, drawn in code: an item added, a coupon's saving, the order being
// prepared and the order placed.
#pragma once

#include <QEasingCurve>
#include <QVariantAnimation>
#include <QWidget>

namespace vanu::kiosk {

enum class Motion {
    /// A tick drawn into a circle.
    Added,
    /// A tag that springs up among sparks.
    Saving,
    /// A pot whose lid lifts under rising steam, over and over.
    Preparing,
    /// The order-placed tick: a ring, the tick, and a burst around them.
    Placed,
};

/// A square that plays its motion once from the start, or in a loop for `Preparing`, while it
/// is shown.
class MotionView : public QWidget {
public:
    MotionView(Motion motion, int side);

    /// Where the motion stands, from 0 to 1.
    [[nodiscard]] double progress() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Motion m_motion;
    QVariantAnimation m_run;
};

/// The page as it looks now slides off, forward to the left or back to the right, over what it
/// shows next. Taps go through to the new page at once.
void slideAway(QWidget* page, bool forward, int milliseconds = 300,
               QEasingCurve curve = QEasingCurve::InCubic);

} // namespace vanu::kiosk
