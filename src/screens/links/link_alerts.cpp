/*
 * Signals of the event, state and database controllers become dialogs and sounds.
 * connectLinkAlerts() ties signals straight to a dialog or a sound, while connectKioskNotices()
 * sends the kiosk's signals to one KioskNotices, which remembers what is open, replaces an order's
 * earlier notice and closes requests for payment once money is recorded. The connected lambdas
 * share ownership of that object, so it lives as long as one of them does.
 */
#include "screens/links/link_alerts.h"

#include "data/database_controller.h"
#include "model/ticket_status.h"
#include "screens/links/customer_alert.h"
#include "screens/links/notice_dialogs.h"
#include "services/links/alert_notification.h"
#include "services/links/event_controller.h"
#include "services/links/global_state_controller.h"
#include "services/payment/payment_texts.h"
#include "store/identity.h"
#include "ui/alert_box.h"
#include "ui/navigator.h"

#include <QPointer>

#include <map>
#include <memory>
#include <set>

namespace vanu {
namespace {

/// The dialog is constructed from the signal's arguments.
template <typename Alert, typename Sender, typename... Arguments>
void showOn(Sender& sender, void (Sender::*signal)(Arguments...))
{
    // There is no context object, so the connection lasts as long as the sender.
    QObject::connect(&sender, signal,
                     [](Arguments... arguments) { navigator().show<Alert>(arguments...); });
}

/// The open notices of the kiosk's orders, by the handle of each dialog.
class KioskNotices {
public:
    explicit KioskNotices(DatabaseController& db) : m_db(db) {}

    void tellOfNewOrder()
    {
        // A second alike would only darken the screen behind the first.
        if (!m_newOrder)
            m_newOrder = open(std::make_unique<KioskAlert>());
    }

    /// Takes the place of what is open about the order.
    void tell(const QString& ticketId, const QString& title, const QString& text,
              bool asksForPayment)
    {
        // The dialog may have been closed already while its entry remains; then there is nothing
        // to close, and the entry is just overwritten below.
        if (Notice* earlier = find(ticketId); earlier && earlier->dialog)
            earlier->dialog->close();
        m_open[ticketId] = {open(std::make_unique<KioskOrderNotice>(title, text)), asksForPayment};
    }

    /// The kiosk's check found the money: the order is placed now, which the new-order alert
    /// that the kiosk sent with it says no better.
    void tellOfLateMoney(const QString& ticketId, const QString& text)
    {
        if (m_newOrder)
            m_newOrder->close();
        // Passing false keeps closeWhatThePaymentsAnswered() from closing this notice, although
        // money has been taken for the order.
        tell(ticketId, "Kiosk Order", text, false);
    }

    void closeWhatThePaymentsAnswered()
    {
        // Entries whose dialog is gone are dropped here too, so the map does not keep them past
        // the next ticket change.
        std::erase_if(m_open, [this](const auto& entry) {
            const auto& [ticketId, notice] = entry;
            if (!notice.dialog)
                return true;
            // A notice stays if it asks for no payment or nothing has been taken. With 0 cents a
            // request for payment remains open; with 500 it is closed and forgotten.
            if (!notice.asksForPayment || m_db.payments().takenCents(ticketId) == 0)
                return false;
            notice.dialog->close();
            return true;
        });
    }

private:
    struct Notice {
        // Becomes null by itself when the dialog is destroyed, which is how a notice closed by
        // staff is recognised.
        QPointer<ui::View> dialog;
        bool asksForPayment = false;
    };

    static QPointer<ui::View> open(std::unique_ptr<ui::View> dialog)
    {
        // Taken before the move, after which `dialog` is empty and the navigator has the
        // ownership.
        QPointer<ui::View> handle = dialog.get();
        navigator().open(std::move(dialog));
        return handle;
    }

    Notice* find(const QString& ticketId)
    {
        // The pointer leads into the map and holds until that entry is erased; adding others does
        // not disturb it.
        const auto found = m_open.find(ticketId);
        return found == m_open.end() ? nullptr : &found->second;
    }

    DatabaseController& m_db;
    QPointer<ui::View> m_newOrder;
    std::map<QString, Notice> m_open;
};

} // namespace

void connectLinkAlerts(EventController& events, GlobalStateController& state,
                       AlertNotification& sounds)
{
    // `sounds` is captured by reference and must outlive this connection.
    QObject::connect(&events, &EventController::waiterCalled, [&sounds] { sounds.playKds(); });
    showOn<CustomerAlert>(events, &EventController::waiterActionReceived);
    showOn<TicketCompletedAlert>(events, &EventController::orderCompleted);
    showOn<AdminAlert>(state, &GlobalStateController::adminAlertRaised);
}

void connectKioskNotices(EventController& events, DatabaseController& db)
{
    // Shared by the lambdas below, because this function returns long before the signals come.
    const auto notices = std::make_shared<KioskNotices>(db);
    QObject::connect(&events, &EventController::kioskOrderPlaced,
                     [notices] { notices->tellOfNewOrder(); });
    // Without a ticket id the text cannot be tied to an order, so it is shown as a plain alert
    // that KioskNotices does not track.
    QObject::connect(&events, &EventController::kioskStaffNotice,
                     [notices](const QString& text, const QString& ticketId) {
                         if (ticketId.isEmpty())
                             AlertBox::showAlert(text, "Kiosk");
                         else
                             notices->tellOfLateMoney(ticketId, text);
                     });
    // The signal names no ticket here, so every open notice is checked.
    QObject::connect(&db, &DatabaseController::ticketsChanged,
                     [notices] { notices->closeWhatThePaymentsAnswered(); });
    // Each order is told of once on hold and once voided, however often its copies come.
    QObject::connect(&db, &DatabaseController::kioskOrderAtCounter,
                     [notices, told = std::set<std::pair<QString, QString>>()](
                         const TicketsObject& ticket) mutable {
                         // emplace() reports true the first time a pair of id and status is seen.
                         // A second copy of the held ticket gives false, and the same ticket with
                         // another status gives true again. A missing status counts as an empty
                         // one.
                         const bool isNew =
                             told.emplace(ticket.ticketId, ticket.ticketStatus.value_or("")).second;
                         // The pair is recorded on other terminals as well, though they show
                         // nothing. Just a ticket on hold asks for payment, so a voided order's
                         // notice is not closed by a recorded payment.
                         if (isNew && utils::isThisMainTerminal())
                             notices->tell(ticket.ticketId, "Kiosk Order",
                                           kioskOrderAtCounterText(ticket),
                                           ticket.ticketStatus == ticketStatuses::hold);
                     });
}

} // namespace vanu
