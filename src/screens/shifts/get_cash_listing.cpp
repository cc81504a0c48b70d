/*
 * Lists the cash movements of a period and records new ones. The period's two ends live in one
 * member that both buttons edit; after each edit the button texts are written again and the list
 * is read afresh from the database. A new movement comes from a dialog, is stored as a signed
 * amount and leads to the same reading, so the list is not patched by hand.
 */
#include "screens/shifts/get_cash_listing.h"

#include "base/clock.h"
#include "base/date_text.h"
#include "base/money.h"
#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/shared/staff_gate.h"
#include "screens/shifts/cash_flow_dialog.h"
#include "screens/shifts/period_picker.h"
#include "services/printing/print_controller.h"
#include "ui/app_bar.h"
#include "ui/button.h"
#include "ui/navigator.h"

namespace vanu {
namespace {

QStringList columnsOf(const PaymentRecordObject& record)
{
    // The sign of the amount holds the direction: -20 shows as an amount of 20 with the type of
    // cash out, and 20 as cash in. A record without a date is shown with the time 0.
    return {record.recordId, dateText(record.date.value_or(0), "hh:mm aa dd-MM-yyyy"),
            amountText(std::abs(record.amount)), record.reason,
            std::signbit(record.amount) ? "Cash Out " : "Cash In"};
}

Task<> openDrawer()
{
    if (co_await UiUtil::validateLockScreenPin({.permission = permissions::openDrawer}))
        Registry::find<PrintController>().openDrawer(true);
}

} // namespace

// The period first runs from today's midnight to tomorrow's, which covers the whole of today.
GetCashListing::GetCashListing()
    : m_period{Clock::now().date().startOfDay(), Clock::now().date().addDays(1).startOfDay()},
      m_from(ui::button({}, [this] { return choose(true); })),
      m_to(ui::button({}, [this] { return choose(false); })),
      m_list(new ui::ListOf<PaymentRecordObject>(
          {.name = "Cash records", .emptyText = "No cash in or out in this period"},
          columnLook<PaymentRecordObject>(&columnsOf)))
{
    m_from->setAccessibleName("From");
    m_to->setAccessibleName("To");
    auto* drawer = ui::button({.text = "Open Drawer", .icon = ui::Icon::PointOfSale}, &openDrawer);
    auto* out = ui::button({.text = "Cash Out", .style = ui::ButtonStyle::Danger},
                           [this] { return move(cashModes::out); });
    auto* in = ui::button({.text = "Cash IN", .style = ui::ButtonStyle::Primary},
                          [this] { return move(cashModes::in); });
    setLayout(ui::column(
        {new ui::AppBar("Get Cash"),
         ui::column({ui::row({ui::grow(m_from), ui::grow(m_to), drawer}),
                     columnHeading({"Record ID", "Date and Time", "Amount", "Reason", "Type"}),
                     ui::grow(m_list), ui::row({ui::stretch(), out, in})},
                    {.around = 12})},
        {.between = 0}));
    showPeriod();
    loadData();
}

void GetCashListing::loadData()
{
    m_list->setItems(Registry::find<DatabaseController>().payments().withdrawCashRecord(m_period));
}

void GetCashListing::showPeriod()
{
    m_from->setText(dateText(m_period.start, "dd-MMM-yyyy hh:mm aa"));
    m_to->setText(dateText(m_period.end, "dd-MMM-yyyy hh:mm aa"));
}

Task<> GetCashListing::choose(bool from)
{
    // A reference to the chosen end, so the assignment below changes the period itself. A
    // cancelled choice leaves that end as it was.
    QDateTime& end = from ? m_period.start : m_period.end;
    if (const std::optional<QDateTime> picked = co_await pickDateTime(from ? "From" : "To", end))
        end = *picked;
    showPeriod();
    loadData();
}

Task<> GetCashListing::move(QString mode)
{
    const std::optional<CashFlow> flow = co_await navigator().show<CashFlowDialog>(mode);
    if (!flow)
        co_return;
    // The direction is read from the dialog's answer, not from the mode it was opened with.
    const bool out = flow->mode == cashModes::out;
    // Cash out is stored negative, which is what the type column reads back: 50 taken out is
    // passed on as -50.
    Registry::find<DatabaseController>().payments().withdrawCash(out ? -flow->amount : flow->amount,
                                                                 flow->reason);
    // Listed at once, under the message that says so.
    loadData();
    co_await cashMessage(out ? "Cash withdrawn" : "Cash Added");
}

} // namespace vanu
