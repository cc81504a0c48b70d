// Opens the dialogs that events from outside the terminal ask for, over whatever is showing.
#pragma once

namespace vanu {

class AlertNotification;
class DatabaseController;
class EventController;
class GlobalStateController;

/// Among them, on every staff till, what a kiosk has to tell staff.
void connectLinkAlerts(EventController& events, GlobalStateController& state,
                       AlertNotification& sounds);

/// On the main terminal, staff are told of each kiosk order that its customer took to the
/// counter unpaid, and of its void should no payment come, once each while the terminal runs.
void connectKioskCounterNotices(DatabaseController& db);

} // namespace vanu
