// How screens of different folders open each other. The route table in app/ ties each route to
// its screen; an entry that leads to a route is offered only when `navigator().offers<Route>()`.
#pragma once

#include "model/customer_object.h"
#include "model/product_object.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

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

// Online orders

/// Today's orders in five tabs: the landing screen of the online-ordering flavour.
struct OnlineOrderRoute {
    static constexpr char name[] = "/onlineorder";
};

/// The back office's orders of one status and range, with the accept pane.
struct OnlineOrderTabRoute {
    static constexpr char name[] = "/onlineordertab";
};

struct OnlineOrderSettingsRoute {
    static constexpr char name[] = "/onlineordersettings";
};

/// Orders whose card payment the back office is still checking.
struct OrdersInProcessingRoute {
    static constexpr char name[] = "/processingorders";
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

// Set-up

/// Product visibility and labels; with `pickProduct`, the tapped product instead of its label.
struct LabelPrintRoute {
    static constexpr char name[] = "/labelprint";
    using Result = ProductObject;
    bool pickProduct = false;
};

/// The state of the update service. Its tile is never shown.
struct CodePushRoute {
    static constexpr char name[] = "/codepush";
};

struct MessagingRoute {
    static constexpr char name[] = "/whatsapp";
};

/// The products that a kitchen printer prints, among those of its categories.
struct PickProductsRoute {
    static constexpr char name[] = "/pickproducts";
    using Result = std::vector<qint64>;
    std::vector<qint64> selectedProducts;
    std::vector<qint64> categoryIds;
};

/// Ticks customers, and gives their telephone numbers in the order they were ticked.
struct PickCustomersRoute {
    static constexpr char name[] = "/pickcustomers";
    using Result = QStringList;
};

// Settings

struct SettingsRoute {
    static constexpr char name[] = "/settings";
};

struct SettingsSearchRoute {
    static constexpr char name[] = "/settings/search";
};

/// The service code, as a page of its own; a right code opens the advanced settings above it.
struct ServiceCodeRoute {
    static constexpr char name[] = "/settings/code";
};

struct AdvancedSettingsRoute {
    static constexpr char name[] = "/settings/advanced";
};

struct BasicSettingsRoute {
    static constexpr char name[] = "/settings/basic";
};

struct HardwareSettingsRoute {
    static constexpr char name[] = "/settings/hardware";
};

struct DepartmentsRoute {
    static constexpr char name[] = "/settings/departments";
};

struct ScreenOptionsRoute {
    static constexpr char name[] = "/settings/screen";
};

struct PrintOptionsRoute {
    static constexpr char name[] = "/settings/print";
};

struct CategoryGroupingRoute {
    static constexpr char name[] = "/settings/grouping";
};

struct DefaultPriceTagRoute {
    static constexpr char name[] = "/settings/pricetag";
};

/// Also opened by the payment flows when the card terminal's address is missing.
struct PaymentSettingsRoute {
    static constexpr char name[] = "/settings/payment";
};

struct SmartPaySettingsRoute {
    static constexpr char name[] = "/settings/smartpay";
};

/// The printers of one role: "PRINTER_RECEIPT", "PRINTER_KITCHEN", "PRINTER_ORDER",
/// "PRINTER_PICKUP" or "PRINTER_LABEL".
struct PrinterListingRoute {
    static constexpr char name[] = "/settings/printers";
    QString role;
};

struct DrawerSettingsRoute {
    static constexpr char name[] = "/settings/drawer";
};

/// The images of one customer display.
struct CustomerDisplayImagesRoute {
    static constexpr char name[] = "/settings/displayimages";
    QString displayId;
};

struct TicketExportRoute {
    static constexpr char name[] = "/export";
};

struct KioskSettingsRoute {
    static constexpr char name[] = "/kiosksettings";
};

struct SubPosIpRoute {
    static constexpr char name[] = "/SubPosIp";
};

// Customers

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

// Settled and unsettled tickets

/// A settled ticket on its own, to reprint or refund.
struct PaidTicketRoute {
    static constexpr char name[] = "/paidticket";
    QString ticketId;
};

struct PayLaterRoute {
    static constexpr char name[] = "/paylater";
};

/// Pays part or all of a ticket with a voucher.
struct RedeemVoucherRoute {
    static constexpr char name[] = "/redeem";
    QString ticketId;
};

// Shifts, cash and reports

struct ShiftsRoute {
    static constexpr char name[] = "/Shifts";
};

/// The report of today, or of the period given in epoch microseconds.
struct TerminalReportRoute {
    static constexpr char name[] = "/report";
    std::optional<qint64> terminalId;
    std::optional<qint64> startTime;
    std::optional<qint64> endTime;
};

struct CashListingRoute {
    static constexpr char name[] = "/cash";
};

/// The cash-ups that the back office holds.
struct CashUpListingRoute {
    static constexpr char name[] = "/cashups";
};

struct AttendanceRoute {
    static constexpr char name[] = "/attendance";
};

// The landing screens of the other modes

struct KioskRoute {
    static constexpr char name[] = "/LandingScreen";
};

struct KitchenDisplayRoute {
    static constexpr char name[] = "/kds";
};

} // namespace vanu
