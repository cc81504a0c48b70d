#include "screens/shared/tables/seat_count.h"

#include "base/number_text.h"
#include "ui/field.h"
#include "ui/key_pad.h"

namespace vanu {

SeatCount::SeatCount() : WithResult({.width = 400})
{
    auto* count = new ui::TextField(
        {.hint = "Number of guests", .icon = ui::Icon::Groups, .keypadOnly = true, .textSize = 24});
    count->setFixedHeight(64);
    addContent(count);
    addContent(new ui::KeyGrid(
        {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}, {"Clear", "0", "Ok"}},
        [this, count](const QString& key) {
            if (key == "Ok")
                finish(parseInt(count->text()).value_or(1));
            else
                count->setText(ui::afterKey(count->text(), key));
        },
        72));
}

} // namespace vanu
