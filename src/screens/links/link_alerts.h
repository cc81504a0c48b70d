// Opens the dialogs that events from outside the terminal ask for, over whatever is showing.
#pragma once

namespace vanu {

class AlertNotification;
class EventController;
class GlobalStateController;

void connectLinkAlerts(EventController& events, GlobalStateController& state,
                       AlertNotification& sounds);

} // namespace vanu
