#include "screens/links/notice_dialogs.h"

#include "base/registry.h"
#include "services/links/global_state_controller.h"
#include "ui/label.h"
#include "ui/panel.h"

namespace vanu {

using namespace ui;

namespace {

QLayout* fact(const QString& name, const QString& value)
{
    return row({label(name, text::muted), grow(label(value, text::title, Qt::AlignRight))});
}

} // namespace

TicketCompletedAlert::TicketCompletedAlert(const CompletedOrder& order)
    : Dialog({.title = "Food is prepared for Order " + order.shortId})
{
    addContent(order.tableName ? fact("Table", *order.tableName) : fact("Order Id", order.shortId));
    addContent(divider());
    addContent(fact("Type", order.type.toUpper()));
    addButton({.text = "Acknowledge", .style = ButtonStyle::Primary}, [this] { close(); });
}

KioskAlert::KioskAlert() : Dialog({.title = "You have a new Kiosk Order"})
{
    addButton({.text = "Acknowledge", .style = ButtonStyle::Primary}, [this] { close(); });
}

KioskOrderNotice::KioskOrderNotice(const QString& title, const QString& text)
    : Dialog({.title = title})
{
    addContent(new ScrollArea(column({paragraph(text, text::body.sized(18))})));
    addButton({.text = "Close", .style = ButtonStyle::Primary}, [this] { close(); });
}

AdminAlert::AdminAlert(const QString& message) : Dialog({.width = 560, .dismissible = false})
{
    pinOnTop();
    auto& state = Registry::find<GlobalStateController>();
    addContent(aligned(new IconLabel(Icon::Campaign, Tone::AccentText, 48), Qt::AlignHCenter));
    addContent(grow(new ScrollArea(column({paragraph(message, text::title, Qt::AlignHCenter)}))));
    addButton({.text = "Acknowledge"}, [&state] { state.acknowledgeAdminAlert(); });
    connect(&state, &GlobalStateController::adminAlertClosed, this, [this] { close(); });
}

} // namespace vanu
