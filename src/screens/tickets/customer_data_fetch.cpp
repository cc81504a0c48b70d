/*
 * Builds a dialog with a name and an e-mail field and gives back what was typed once both pass
 * their checks. Each field has a hidden message below it, and the share action uses the visibility
 * of these messages as the record of what is still wrong.
 */
#include "screens/tickets/customer_data_fetch.h"

#include "services/customers/contact_form.h"
#include "ui/field.h"
#include "ui/label.h"

namespace vanu {
namespace {

/// Puts the field into the dialog, above a message that is hidden at first.
ui::Label* addField(ui::Dialog& dialog, ui::TextField* field, const QString& problem)
{
    ui::Label* message = ui::label(problem, ui::text::caption.in(ui::Tone::Danger));
    dialog.addContent(ui::column({field, message}, {.between = 4}));
    message->hide();
    return message;
}

} // namespace

CustomerDataFetch::CustomerDataFetch() : WithResult({.title = "Customer Details", .width = 500})
{
    auto* name = new ui::TextField({.hint = "Customer Name", .icon = ui::Icon::Person});
    auto* email = new ui::TextField({.hint = "Customer Email", .icon = ui::Icon::Email});
    ui::Label* nameProblem = addField(*this, name, "Enter Customer Name");
    ui::Label* emailProblem = addField(*this, email, "Enter Valid email");
    const auto share = [=, this] {
        // Both messages are set before either is tested, so two mistakes show together, and a
        // corrected field loses its message on the next try.
        nameProblem->setVisible(name->text().isEmpty());
        emailProblem->setVisible(!isEmailAddress(email->text()));
        // isHidden reports the message's own flag and does not depend on whether the dialog is on
        // screen.
        if (nameProblem->isHidden() && emailProblem->isHidden())
            finish({name->text(), email->text()});
    };
    email->onSubmit(share);
    // Closes without a result, which the caller sees as an empty optional.
    addButton({.text = "Skip", .style = ui::ButtonStyle::Danger}, [this] { close(); });
    addButton({.text = "Share", .style = ui::ButtonStyle::Success}, share);
}

} // namespace vanu
