/*
 * Lists the stored printers of one role as rows of buttons and lets the user add, open or delete
 * one. The rows are not patched in place: loadData() clears them and builds them again from a
 * fresh query, and adding and deleting both end by calling it. Opening a printer starts its
 * settings screen and leaves the rows as they are.
 */
#include "screens/settings/printer_listing.h"

#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/settings/printer_setting.h"
#include "ui/alert_box.h"
#include "ui/app_bar.h"
#include "ui/label.h"
#include "ui/navigator.h"
#include "ui/panel.h"

namespace vanu::settings {

using namespace ui;

namespace {

DatabaseController& db()
{
    return Registry::find<DatabaseController>();
}

} // namespace

PrinterListing::PrinterListing(const PrinterListingRoute& route) : m_role(route.role)
{
    // Has to exist before loadData(), which clears and fills it. The add button sits outside the
    // scroll area, so a long list does not push it away.
    m_rows = column({}, {.between = gap, .around = 16});
    Button* add = button({.text = "Add printer", .icon = Icon::Add, .style = ButtonStyle::Primary},
                         [this] { return addPrinter(); });
    setLayout(column({new AppBar("Printer"), grow(new ScrollArea(m_rows)),
                      aligned(add, Qt::AlignHCenter), space(16)},
                     {.between = gap, .around = 0}));
    loadData();
}

void PrinterListing::loadData()
{
    clear(*m_rows);
    const std::vector<PrinterObject> printers = db().setUp().loadPrinterByType(m_role);
    if (printers.empty())
        append(*m_rows, label("No printers", text::body.in(Tone::Muted), Qt::AlignCenter));
    for (const PrinterObject& printer : printers) {
        Button* open =
            button({.text = printer.printerName, .icon = Icon::Print, .alignStart = true},
                   [this, id = printer.id] {
                       // Not awaited: the list shows a changed name only when it is opened again.
                       launch([this, id] {
                           return navigator().open(std::make_unique<PrinterSetting>(m_role, id));
                       });
                   });
        // The action captures a copy of the printer, since the vector it comes from is gone once
        // loadData() returns.
        Button* remove = button({.icon = Icon::Delete,
                                 .style = ButtonStyle::Danger,
                                 .name = "Delete " + printer.printerName},
                                [this, printer] { return deletePrinter(printer); });
        append(*m_rows, row({grow(open), remove}));
    }
    append(*m_rows, stretch());
}

Task<> PrinterListing::addPrinter()
{
    co_await navigator().show<PrinterSetting>(m_role, std::nullopt);
    loadData();
}

// Takes the printer by value: it must last through the question, and loadData() then removes the
// very button whose action held the source.
Task<> PrinterListing::deletePrinter(PrinterObject printer)
{
    if (!co_await AlertBox::confirmAlert("Are you sure? You want to delete printer?"))
        co_return;
    db().setUp().deletePrinter(printer.id);
    loadData();
}

} // namespace vanu::settings
