/*
 * One field and a "Send" button share a handler, which closes the dialog and passes the text to
 * the print controller.
 */
#include "screens/shared/send_kitchen_print.h"

#include "base/registry.h"
#include "services/printing/print_controller.h"
#include "ui/field.h"

namespace vanu {

using namespace ui;

SendKitchenPrint::SendKitchenPrint() : Dialog({.width = 640})
{
    auto* message = new TextField({.hint = "Kitchen message"});
    // Captures by value, because the copies held by the field and the button outlive this
    // constructor.
    const auto send = [this, message] {
        close();
        Registry::find<PrintController>().sendMessageToKitchen(message->text());
    };
    message->onSubmit(send);
    addContent(
        row({grow(message),
             withWidth(120, button({.text = "Send", .style = ButtonStyle::Primary}, send))}));
    message->setFocus();
}

} // namespace vanu
