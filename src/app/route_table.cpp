#include "app/route_table.h"

#include "app/home.h"
#include "app/set_up_wiring.h"
#include "screens/customers/account_screens.h"
#include "screens/customers/add_customer.h"
#include "screens/customers/customer_screen.h"
#include "screens/customers/customer_select.h"
#include "screens/customers/voucher_dialog.h"
#include "screens/customers/vouchers_screen.h"
#include "screens/kiosk/landing_screen.h"
#include "screens/kiosk/self_kiosk_settings.h"
#include "screens/kitchen_display/kds_home_page.h"
#include "screens/links/sub_pos_ip.h"
#include "screens/login/customer_support.h"
#include "screens/login/login_widget.h"
#include "screens/login/splash.h"
#include "screens/login/terminal_screen.h"
#include "screens/online_orders/online_order_screen.h"
#include "screens/online_orders/online_order_settings.h"
#include "screens/online_orders/online_order_tab.h"
#include "screens/online_orders/orders_in_processing.h"
#include "screens/ordering/product_screen.h"
#include "screens/payment/payment_screen.h"
#include "screens/settings/settings_routes.h"
#include "screens/shared/routes.h"
#include "screens/shifts/attendance_ui.h"
#include "screens/shifts/cash_up_listing.h"
#include "screens/shifts/get_cash_listing.h"
#include "screens/shifts/shifts.h"
#include "screens/shifts/terminal_report.h"
#include "screens/sync/diagnosis.h"
#include "screens/sync/downloads_element.h"
#include "screens/sync/sync_info.h"
#include "screens/tables/table_booking_listing.h"
#include "screens/tables/table_screen.h"
#include "screens/tickets/paid_ticket_page.h"
#include "screens/tickets/ticket_screen.h"
#include "ui/navigator.h"

namespace vanu {

void registerRoutes(ui::Navigator& navigator)
{
    navigator.registerRoute<SplashRoute, Splash>();
    navigator.registerRoute<LoginRoute, LoginWidget>();
    navigator.registerRoute<RegistrationRoute, TerminalScreen>();
    navigator.registerRoute<HomeRoute, Home>();
    navigator.registerRoute<SupportRoute, CustomerSupport>();

    navigator.registerRoute<TableRoute, TableScreen>();
    navigator.registerRoute<TableBookingsRoute, TableBookingListing>();
    navigator.registerRoute<OrderRoute, ProductScreen>();
    navigator.registerRoute<PaymentRoute, PaymentScreen>();
    navigator.registerRoute<UnpaidRoute, UnpaidScreen>();
    navigator.registerRoute<PaidTicketRoute, PaidTicketPage>();
    navigator.registerRoute<OrdersRoute, OrderScreen>();
    navigator.registerRoute<PickCustomerRoute, PickCustomer>();
    navigator.registerRoute<AddCustomerRoute, AddCustomer>();
    navigator.registerRoute<CustomersRoute, CustomerScreen>();
    navigator.registerRoute<PickCustomersRoute, PickCustomers>();
    navigator.registerRoute<CustomerVouchersRoute, VouchersScreen>();
    navigator.registerRoute<RedeemVoucherRoute, RedeemVoucher>();
    navigator.registerRoute<CustomerTransactionsRoute, TransactionScreen>();
    navigator.registerRoute<PayLaterRoute, PayLaterScreen>();

    navigator.registerRoute<TerminalReportRoute, TerminalReport>();
    navigator.registerRoute<CashListingRoute, GetCashListing>();
    navigator.registerRoute<ShiftsRoute, Shifts>();
    navigator.registerRoute<CashUpListingRoute, CashUpListing>();
    navigator.registerRoute<AttendanceRoute, AttendanceUI>();

    navigator.registerRoute<OnlineOrderRoute, OnlineOrderScreen>();
    navigator.registerRoute<OnlineOrderTabRoute, OnlineOrderTab>();
    navigator.registerRoute<OnlineOrderSettingsRoute, OnlineOrderSettings>();
    navigator.registerRoute<OrdersInProcessingRoute, OnlineOrderInProcessingListing>();

    navigator.registerRoute<KioskRoute, LandingScreen>();
    navigator.registerRoute<KioskSettingsRoute, SelfKoskSettings>();

    navigator.registerRoute<SubPosIpRoute, SubPosIp>();
    navigator.registerRoute<SyncInfoRoute, SyncInfo>();
    navigator.registerRoute<DiagnosisRoute, Diagnosis>();
    navigator.registerRoute<DownloadsRoute, DownloadsElement>();

    navigator.registerRoute<KitchenDisplayRoute, KdsHomePage>();
    registerSettingsScreens(navigator);
    registerSetUpScreens(navigator);
}

} // namespace vanu
