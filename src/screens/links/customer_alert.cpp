/*
 * A call for staff appears as two halves side by side, who calls and what is wanted, with the time
 * beneath. The Acknowledge button does not close the dialog; it passes the request's time to the
 * EventController, and the dialog closes when waiterActionAcknowledged brings that same time.
 */
#include "screens/links/customer_alert.h"

#include "base/date_text.h"
#include "base/registry.h"
#include "services/links/event_controller.h"
#include "ui/label.h"
#include "ui/panel.h"

#include <map>

namespace vanu {

using namespace ui;

namespace {

constexpr int diameter = 160;

QWidget* circle(int size, Tone tone, QWidget* content)
{
    // The corner radius is half the side, so a square of 160 with radius 80 is drawn as a circle.
    auto* panel = new Panel(column({content}, {.around = padding}), tone, size / 2);
    panel->setFixedSize(size, size);
    return panel;
}

QLayout* half(QWidget* heading, QWidget* picture)
{
    return column({stretch(), heading, aligned(picture, Qt::AlignHCenter), stretch()},
                  {.between = padding});
}

QLayout* caller(const QString& table)
{
    // The kiosk gets no "Table" heading, and its circle is 2 * 160 = 320 wide.
    const bool kiosk = table == "Self kiosk";
    return half(kiosk ? nullptr : label("Table", text::title, Qt::AlignHCenter),
                circle(kiosk ? 2 * diameter : diameter, Tone::Raised,
                       paragraph(table, text::headline, Qt::AlignHCenter)));
}

QLayout* wish(const QString& item)
{
    static const std::map<QString, Icon> pictures{{"WAITER", Icon::RoomService},
                                                  {"CLEANING", Icon::CleaningServices},
                                                  {"WATER", Icon::LocalDrink},
                                                  {"SPOON", Icon::Restaurant}};
    // The keys match exactly, capitals included. Another item gets Icon::None, but the heading
    // still names it.
    const auto picture = pictures.find(item);
    const Icon icon = picture == pictures.end() ? Icon::None : picture->second;
    return half(label("Requested " + item.toLower(), text::title, Qt::AlignHCenter),
                circle(diameter, Tone::Accent,
                       group(row({new IconLabel(icon, Tone::OnAccent, diameter / 2)}))));
}

} // namespace

CustomerAlert::CustomerAlert(const WaiterAction& request)
    : Dialog({.width = 680, .dismissible = false})
{
    addContent(row({grow(caller(request.table)), grow(wish(request.item))}));
    addContent(label("@ " + dateText(request.time, " hh:mm a"), text::title.in(Tone::Muted),
                     Qt::AlignHCenter));

    auto& events = Registry::find<EventController>();
    // The time is copied because `request` is a reference that may be gone when the button is
    // pressed.
    addButton({.text = "Acknowledge", .style = ButtonStyle::Primary},
              [&events, time = request.time] { events.acknowledgeWaiterAction(time); });
    // With `this` as context, the connection ends together with the dialog.
    connect(&events, &EventController::waiterActionAcknowledged, this,
            [this, time = request.time](qint64 acknowledged) {
                // Each open alert hears every acknowledgement, so the time tells which one is
                // meant.
                if (acknowledged == time)
                    close();
            });
}

} // namespace vanu
