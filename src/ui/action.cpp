#include "ui/action.h"

#include "base/error_report.h"
#include "ui/view.h"

namespace vanu::ui {

void launchOn(QWidget& widget, std::function<Task<>()> start)
{
    if (View* view = View::of(&widget))
        view->launch(std::move(start));
    else
        reportError("A task was launched on a widget that is in no page or dialog");
}

} // namespace vanu::ui
