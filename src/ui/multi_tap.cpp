/*
 * Makes a button of its child and counts quick taps in statics that all instances share.
 */
#include "ui/multi_tap.h"

#include "base/clock.h"
#include "ui/layout.h"

namespace vanu::ui {
namespace {

int countQuickTap()
{
    static qint64 lastTapAt = 0;
    static int quickTaps = 0;
    const qint64 now = Clock::nowMs();
    // The first tap of a run gives 0, so with a count of 3 the fifth gives 4 and passes it.
    quickTaps = now - std::exchange(lastTapAt, now) >= 1000 ? 0 : quickTaps + 1;
    return quickTaps;
}

} // namespace

MultiTap::MultiTap(QWidget* child, Action singleTap, Action multiTap, int count)
{
    setLayout(row({child}));
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::clicked, this, [=, this] {
        singleTap.launch(*this);
        if (countQuickTap() > count)
            multiTap.launch(*this);
    });
}

} // namespace vanu::ui
