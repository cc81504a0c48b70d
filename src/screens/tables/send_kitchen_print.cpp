/*
 * One handler serves both the Send button and the field's submit: it closes the dialog, then
 * passes the field's text unaltered to the print controller.
 */
#include "screens/tables/send_kitchen_print.h"

#include "base/registry.h"
#include "services/printing/print_controller.h"

namespace vanu {

using namespace ui;

SendKitchenPrint::SendKitchenPrint()
    : Dialog({.width = 640}), m_message(new TextField({.hint = "Kitchen message"}))
{
    const auto send = [this] {
        close();
        Registry::find<PrintController>().sendMessageToKitchen(m_message->text());
    };
    m_message->onSubmit(send);
    addContent(
        row({grow(m_message),
             withWidth(120, button({.text = "Send", .style = ButtonStyle::Primary}, send))}));
}

} // namespace vanu
