/*
 * Offers the shop's void reasons as a scrolling list of buttons, or a text field when there are
 * none; either way the dialog finishes with the reason's text.
 */
#include "screens/shared/void_reason_dialog.h"

#include "base/registry.h"
#include "data/database_controller.h"
#include "ui/field.h"
#include "ui/panel.h"

namespace vanu {

VoidReasonDialog::VoidReasonDialog()
    : WithResult({.title = "Select Void Reason", .closeButton = true})
{
    const auto reasons = Registry::find<DatabaseController>().setUp().getVoidReasons();
    if (reasons.empty()) {
        askInWords();
        return;
    }
    QBoxLayout* list = ui::column({});
    for (const VoidReasonObject& reason : reasons) {
        // The name is copied, as the list of reasons is gone once the constructor returns.
        list->addWidget(ui::button({.text = reason.name, .height = 60, .alignStart = true},
                                   [this, name = reason.name] { finish(name); }));
    }
    addContent(ui::grow(new ui::ScrollArea(list)));
}

void VoidReasonDialog::askInWords()
{
    auto* field = new ui::TextField({.hint = "Reason"});
    // Shared by the field's submit and the "Ok" button; a blank reason does nothing and the dialog
    // stays.
    const ui::Action accept = [this, field] {
        if (const QString reason = field->text().trimmed(); !reason.isEmpty())
            finish(reason);
    };
    field->onSubmit(accept);
    addContent(field);
    addButton({.text = "Ok", .style = ui::ButtonStyle::Primary}, accept);
}

} // namespace vanu
