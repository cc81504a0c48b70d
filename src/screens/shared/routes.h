// How screens of different folders open each other. The route table in app/ ties each route to
// its screen; an entry that leads to a route is offered only when `navigator().offers<Route>()`.
#pragma once

#include "model/customer_object.h"

#include <QString>

#include <optional>

namespace vanu {

// The shell

struct SplashRoute {
    static constexpr char name[] = "/";
};

/// The router: runs the start-up checks and opens the landing screen of the terminal's mode.
struct HomeRoute {
    static constexpr char name[] = "/Home";
};

struct LoginRoute {
    static constexpr char name[] = "/login";
};

struct RegistrationRoute {
    static constexpr char name[] = "/terminal";
};

struct SupportRoute {
    static constexpr char name[] = "/support";
};

// Selling

struct TableRoute {
    static constexpr char name[] = "/table";
};

struct OrderRoute {
    static constexpr char name[] = "/product";
    QString orderType;
    std::optional<qint64> tableId;
    std::optional<QString> ticketId;
    std::optional<qint64> guests;
    /// Offers the price-tag chooser on opening, where the shop has that switched on.
    bool promptPriceTag = false;
};

struct PaymentRoute {
    static constexpr char name[] = "/payment";
    QString ticketId;
    /// The ticket has just been split off another, whose payment screen lies beneath.
    bool split = false;
};

struct UnpaidRoute {
    static constexpr char name[] = "/unpaid";
    int initialTab = 0;
};

/// The same lists as the settings open them.
struct OrdersRoute {
    static constexpr char name[] = "/orders";
};

struct TableBookingsRoute {
    static constexpr char name[] = "/bookings";
};

/// The customer form as a dialog that gives the customer of a ticket or payment.
struct PickCustomerRoute {
    static constexpr char name[] = "/pickcustomer";
    using Result = CustomerObject;
    std::optional<QString> customerId;
    std::optional<QString> orderType;
};

// Maintenance

struct SyncInfoRoute {
    static constexpr char name[] = "/syncinfo";
};

struct DiagnosisRoute {
    static constexpr char name[] = "/diagnosis";
};

struct DownloadsRoute {
    static constexpr char name[] = "/downloads";
};

/// The customer form as a page. Adding gives the new `customerId`; editing gives nothing.
struct AddCustomerRoute {
    static constexpr char name[] = "/addcustomer";
    using Result = QString;
    /// The customer to edit.
    std::optional<QString> customerId;
    /// For a new customer.
    QString startName;
};

// Routes that no screen serves yet

struct SettingsRoute {
    static constexpr char name[] = "/settings";
};

struct SubPosIpRoute {
    static constexpr char name[] = "/SubPosIp";
};

struct CustomersRoute {
    static constexpr char name[] = "/customer";
};

struct CustomerVouchersRoute {
    static constexpr char name[] = "/vouchers";
    QString customerId;
};

struct CustomerTransactionsRoute {
    static constexpr char name[] = "/transactions";
    QString customerId;
};

struct PayLaterRoute {
    static constexpr char name[] = "/paylater";
};

/// Pays part or all of a ticket with a voucher.
struct RedeemVoucherRoute {
    static constexpr char name[] = "/redeem";
    QString ticketId;
};

struct ShiftsRoute {
    static constexpr char name[] = "/Shifts";
};

struct TerminalReportRoute {
    static constexpr char name[] = "/report";
};

struct CashListingRoute {
    static constexpr char name[] = "/cash";
};

struct AttendanceRoute {
    static constexpr char name[] = "/attendance";
};

struct OnlineOrderRoute {
    static constexpr char name[] = "/onlineorder";
};

struct KioskRoute {
    static constexpr char name[] = "/LandingScreen";
};

/// "Self Kiosk Settings", for the advanced settings to open.
struct KioskSettingsRoute {
    static constexpr char name[] = "/selfkiosksettings";
};

struct KitchenDisplayRoute {
    static constexpr char name[] = "/kds";
};

} // namespace vanu
