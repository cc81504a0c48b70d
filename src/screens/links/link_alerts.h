// Opens the dialogs that events from outside the terminal ask for, over whatever is showing.
#pragma once

namespace vanu {

class AlertNotification;
class DatabaseController;
class EventController;
class GlobalStateController;

void connectLinkAlerts(EventController& events, GlobalStateController& state,
                       AlertNotification& sounds);

/// What the kiosks have to tell staff. Every staff till hears of a new kiosk order, one notice at
/// a time. On the main terminal staff are told of each kiosk order that its customer took to the
/// counter unpaid, and of its void should no payment come, once each while the terminal runs, and
/// of what the kiosk's checks found. An order has one notice open at a time, the latest, and the
/// one that asks for its payment closes once the money is recorded here.
void connectKioskNotices(EventController& events, DatabaseController& db);

} // namespace vanu
