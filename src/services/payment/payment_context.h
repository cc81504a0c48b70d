// What the payment flows work with.
#pragma once

namespace vanu {

class AlertNotification;
class DatabaseController;
class EventController;
class PaymentPrompts;
class PrintController;
class Prompts;
class SyncController;

// Holds references only, so a copy still points at the same objects, which must outlive the flows
// that keep one.
struct PaymentContext {
    DatabaseController& database;
    SyncController& backOffice;
    EventController& events;
    AlertNotification& sounds;
    PrintController& printer;
    Prompts& prompts;
    PaymentPrompts& paymentPrompts;
};

} // namespace vanu
