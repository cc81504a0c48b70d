/*
 * Asks for what an online order needs from the staff and announces orders that come in or still
 * wait. The two input dialogs finish with a value or close without one, and rejectOnlineOrder
 * builds on that to tell a dismissed prompt from an answered one. The alert keeps the order as
 * JSON and has ticket() convert it each time a total, an acceptance or a view needs it. The alert
 * and the reminder start the sound in opened() and stop it in closed(), while their handlers stop
 * it earlier, as soon as someone responds.
 */
#include "screens/online_orders/online_order_dialogs.h"

#include "base/date_text.h"
#include "base/iso_date.h"
#include "base/money.h"
#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/online_orders/online_order_detail.h"
#include "screens/shared/routes.h"
#include "services/links/alert_notification.h"
#include "services/online_orders/online_order_helper.h"
#include "ui/alert_box.h"
#include "ui/field.h"
#include "ui/label.h"
#include "ui/navigator.h"
#include "ui/panel.h"

namespace vanu {
namespace {

using namespace ui;

/// Two or four choices in rows of two that put their text into the field.
QLayout* choices(const QStringList& texts, TextField* field, int height = touchSize)
{
    // A choice only fills the field, so the text can still be edited before the dialog's own
    // button confirms it. Four texts give the pairs 0-1 and 2-3; with an odd count mid() returns
    // the last text alone, which then takes a whole row.
    QBoxLayout* rows = column({});
    for (qsizetype first = 0; first < texts.size(); first += 2) {
        QBoxLayout* pair = row({});
        for (const QString& text : texts.mid(first, 2)) {
            append(*pair, grow(button({.text = text, .style = ButtonStyle::Chip, .height = height},
                                      [field, text] { field->setText(text); })));
        }
        rows->addLayout(pair);
    }
    return rows;
}

// Takes a label made by the caller, so that the value can be changed after the box is built, as
// the alert does with its price.
QWidget* infoBox(const QString& caption, Label* value)
{
    return new Panel(column({label(caption, text::caption), value}, {.between = 4, .around = 12}),
                     Tone::Raised, cornerRadius);
}

QWidget* infoBox(const QString& caption, const QString& value)
{
    return infoBox(caption, label(value, text::headline.sized(24)));
}

} // namespace

QString textUnder(const Json& object, const char* key)
{
    const Json& value = member(object, key);
    return value.is_null() ? QString() : textOf(value);
}

// The prompt gives no value when dismissed, whereas an empty text is still a value and is sent.
// The replies of the two requests are not examined: true says that a reason was given and the call
// has ended, and callers take it as leave to close.
Task<bool> rejectOnlineOrder(QString orderId, bool platform)
{
    const std::optional<QString> reason = co_await navigator().show<RejectReasonDialog>();
    if (!reason)
        co_return false;
    auto& requests = Registry::find<OnlineOrderRequests>();
    if (platform)
        co_await requests.rejectUber(orderId, *reason);
    else
        co_await requests.acceptRejectOnlineOrder(onlineStatuses::rejected, orderId, *reason, {});
    co_return true;
}

// The time of construction is kept in m_opened and handed on with the text, so the ready time is
// worked out with that moment and not with the moment of the press.
AcceptedTimeFrameDialog::AcceptedTimeFrameDialog()
    : WithResult({.title = "Accept Time", .width = 400}),
      m_opened(Clock::now()),
      m_field(new TextField({.hint = "Accept Time"}))
{
    m_field->setInputMethodHints(Qt::ImhDigitsOnly);
    addContent(m_field);
    // The choices put text such as "15 minutes" into the field, while typing may leave just "15";
    // readyTimeFromText is given either form.
    addContent(choices({"15 minutes", "20 minutes", "30 minutes", "40 minutes"}, m_field));
    addButton({.text = "Accept", .style = ButtonStyle::Success}, [this] {
        // Text that yields no time closes the dialog without a result, just as if it had been
        // dismissed.
        if (const auto result = readyTimeFromText(m_field->text(), m_opened))
            finish(*result);
        else
            close();
    });
}

RejectReasonDialog::RejectReasonDialog()
    : WithResult({.title = "Reject Reason", .width = 400}),
      m_field(new TextField({.hint = "Reject Reason"}))
{
    addContent(m_field);
    // These choices are whole sentences, so their buttons are 72 high in place of the default
    // touchSize.
    addContent(choices({"you are outside our delivery area",
                        "we ran out of the respective food item you have ordered",
                        "we had other operational issues", "We are over flooded with orders"},
                       m_field, 72));
    addButton({.text = "Reject", .style = ButtonStyle::Danger},
              [this] { finish(m_field->text()); });
}

AcceptingFailedDialog::AcceptingFailedDialog(const QString& orderId,
                                             std::function<Task<bool>()> retry)
    : Dialog({.title = "Alert"})
{
    // It outlasts the screen whose order it is, since the back office has not heard.
    pinOnTop();
    addContent(row({new IconLabel(Icon::CloudOff, Tone::Danger, 40),
                    grow(paragraph("Order Accepting failed for " + orderId, text::body.sized(18)))},
                   {.between = padding}));
    // A retry that returns false leaves the dialog open, and Ok can be pressed again.
    addButton({.text = "Ok", .style = ButtonStyle::Primary}, [this, retry]() -> Task<> {
        if (co_await retry())
            close();
    });
}

// The title is taken from the payload because the Dialog base is initialised before m_order
// exists. The price label starts empty, as the total is known only after the conversion that
// opened() launches.
OnlineOrderAlertDialog::OnlineOrderAlertDialog(Json payload)
    : Dialog({.title = orderDescription(member(payload, "data")), .width = 600}),
      m_order(member(payload, "data")),
      m_price(label({}, text::headline.sized(24)))
{
    if (member(m_order, "uber_order") == true)
        addTitleControl(new IconLabel(Icon::DeliveryDining, Tone::AccentText, 40));
    const QString from = textUnder(m_order, "customer_name");
    addContent(row({grow(infoBox("From", from.isEmpty() ? "TableSide" : from)),
                    grow(infoBox("Delivery Type", textUnder(m_order, "delivery_type")))}));
    addContent(
        row({grow(infoBox("Total Price", m_price)),
             grow(infoBox("Total Items", QString::number(member(m_order, "data").size())))}));
    addContent(label(getOrderType(m_order), text::headline.sized(24), Qt::AlignCenter));
    addContent(button({.text = "View Order", .style = ButtonStyle::Primary, .height = 56},
                      [this] { return viewOrder(); }));
    addButton({.text = "Accept", .style = ButtonStyle::Success, .height = 56},
              [this] { return acceptOrder(); });
    addButton({.text = "Reject", .style = ButtonStyle::Danger, .height = 56},
              [this] { return reject(); });
}

// The order of the tests decides: a booking wins over everything else, and a null customer_name
// gives "Tableside" even if uber_order is true.
QString OnlineOrderAlertDialog::orderDescription(const Json& order)
{
    if (textUnder(order, "order_type").toLower().contains("booking"))
        return "You have a new prebooking";
    const QString kind = member(order, "customer_name").is_null() ? "Tableside"
                         : member(order, "uber_order") == true    ? "Uber"
                                                                  : "Online";
    return "You have a new " + kind + " order";
}

// The type is matched in lower case and by part, so "PICKUP" and "takeout" both give "Takeout @ ".
// A time that cannot be parsed leaves nothing after the "@", and a type that matches no test drops
// the time altogether.
QString OnlineOrderAlertDialog::getOrderType(const Json& order)
{
    const QString type = textUnder(order, "order_type").toLower();
    const std::optional<QDateTime> time = parseIsoDate(textUnder(order, "deliver_time"));
    const QString at = time ? dateText(time->toLocalTime(), "dd-MM-yy hh:mm a") : QString();
    if (type.contains("delivery"))
        return "Delivery @ " + at;
    if (type.contains("takeout") || type.contains("pickup"))
        return "Takeout @ " + at;
    if (type.contains("booking"))
        return "Prebooking @ " + at;
    return "Online Order";
}

void OnlineOrderAlertDialog::opened()
{
    Registry::find<AlertNotification>().playNotification();
    launch([this]() -> Task<> {
        // An order that cannot be converted leaves the price blank; the rest of the alert is
        // already on show.
        if (const std::optional<TicketsObject> order = co_await ticket())
            m_price->setText(amountText(OnlineOrderConversion::onlineOrderTotal(*order)));
    });
}

void OnlineOrderAlertDialog::closed()
{
    // Covers every way of closing, including those that go through no button handler.
    Registry::find<AlertNotification>().stopNotification();
}

// Converts m_order afresh on each call and keeps no result. An Error is logged and becomes an
// empty optional, so each caller has to decide what to do without a ticket.
Task<std::optional<TicketsObject>> OnlineOrderAlertDialog::ticket() const
{
    try {
        co_return co_await OnlineOrderConversion::processOnlineOrder(
            Registry::find<DatabaseController>(), Registry::find<DatabaseController>().prompts(),
            online::OrderData::fromJson(m_order), onlineStatuses::pending);
    } catch (const Error& error) {
        qWarning().noquote() << "Online order not shown:" << messageOf(error);
    }
    co_return std::nullopt;
}

Task<> OnlineOrderAlertDialog::acceptOrder()
{
    // The sound stops before the first wait, since the dialog stays open while the order is
    // converted and accepted.
    Registry::find<AlertNotification>().stopNotification();
    std::optional<TicketsObject> order = co_await ticket();
    if (!order) {
        // Nothing was stored or posted: the order is still pending, and the dialog stays for it.
        co_await AlertBox::showAlert("This order could not be read, so it was not accepted. It "
                                     "stays with the pending orders.",
                                     "Alert");
        co_return;
    }
    co_await Registry::find<OnlineOrderHelper>().acceptOrder(*std::move(order), true);
    close();
}

Task<> OnlineOrderAlertDialog::reject()
{
    Registry::find<AlertNotification>().stopNotification();
    // The id and the platform flag come straight from the JSON, so an order that ticket() cannot
    // convert can still be rejected.
    if (co_await rejectOnlineOrder(textUnder(m_order, "online_order_id"),
                                   member(m_order, "uber_order") == true))
        close();
}

Task<> OnlineOrderAlertDialog::viewOrder()
{
    Registry::find<AlertNotification>().stopNotification();
    // The alert closes before the order is converted, so the detail pane is not opened on top of
    // it. Without a ticket nothing more is shown.
    close();
    if (std::optional<TicketsObject> order = co_await ticket())
        co_await openOrderDetail(*std::move(order));
}

OnlineOrderReminder::OnlineOrderReminder(int count)
    : Dialog({.title = "You have pending online orders .. "})
{
    addContent(label("You have " + QString::number(count) + " Orders", text::title));
    addButton({.text = "View Pending Orders", .style = ButtonStyle::Primary}, [this] {
        Registry::find<AlertNotification>().stopNotification();
        close();
        return navigator().push(OnlineOrderRoute{});
    });
}

void OnlineOrderReminder::opened()
{
    Registry::find<AlertNotification>().playNotification();
    launch([this]() -> Task<> {
        // The count is asked for once, five seconds after opening. Only a reply whose count is 0
        // closes the reminder; with no reply it stays.
        co_await delay(5s);
        const std::optional<Json> reply =
            co_await Registry::find<OnlineOrderRequests>().getPendingOrderCount();
        if (reply && member(*reply, "count") == 0)
            close();
    });
}

void OnlineOrderReminder::closed()
{
    Registry::find<AlertNotification>().stopNotification();
}

} // namespace vanu
