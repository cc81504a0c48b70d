/*
 * Collects a guest count by feeding the keys of a grid into a text field until "Ok" hands the text
 * over to be checked.
 */
#include "screens/shared/tables/seat_count.h"

#include "model/entry_fields.h"
#include "ui/alert_box.h"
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
                take(count->text());
            else
                count->setText(ui::afterKey(count->text(), key));
        },
        72));
}

void SeatCount::take(const QString& typed)
{
    // Blank input is settled before readEntry, so it counts as one guest. A refused entry shows
    // its problem without finishing, and the typed text stays for correction.
    if (typed.trimmed().isEmpty())
        return finish(1);
    const Entry guests = readEntry(typed, entryFields::guests);
    if (guests.ok())
        finish(static_cast<int>(*guests));
    else
        utils::alertAlert(guests.problem);
}

} // namespace vanu
