// The print service over a real store, with printers that listen on loopback.
#pragma once

#include "services/links/event_controller.h"
#include "services/links/global_state_controller.h"
#include "services/printing/print_controller.h"
#include "services/printing/print_prefs.h"
#include "support/scripted_print_prompts.h"
#include "support/shop_fixture.h"

namespace vanu::test {

// Runs a PrintController against two fake network printers and a small stocked store. A test can
// install printer records, order products onto the one ticket, set off printing, call drain, and
// then read the printouts or the print state of the lines. The order of the members matters: the
// printer records read the ports of the devices declared above them, and printing is built from
// state, events and dialogs, so it has to stay below these.
class PrintingFixture : public ShopFixture {
protected:
    static constexpr qint64 burger = 1, steak = 2, beer = 3, platformMeal = 4, loose = 5;
    static constexpr char ticketId[] = "1001";

    PrintingFixture()
    {
        db.box<CategoryObject>().putAll({{.id = 1, .catId = 10, .catName = "Grill"},
                                         {.id = 2, .catId = 20, .catName = "Bar"},
                                         {.id = 3, .catId = 30, .catName = "Meals UBER"}});
        // Products refer to a category by its catId, not its id, so the 10 on Burger means Grill.
        // Loose is given no category.
        db.box<ProductObject>().putAll({{.id = burger, .categoryId = 10, .name = "Burger"},
                                        {.id = steak, .categoryId = 10, .name = "Steak"},
                                        {.id = beer, .categoryId = 20, .name = "Beer"},
                                        {.id = platformMeal, .categoryId = 30, .name = "Meal"},
                                        {.id = loose, .name = "Loose"}});
        db.tickets().addTicket(ticket);
        QObject::connect(&printing.connections(), &PrinterConnections::queuedJobsChanged,
                         [this, before = 0](int now) mutable {
                             // Adds one when a signal reports fewer jobs than the signal before
                             // it. Counts of 1, 2, 1, 0 add 0, 0, 1, 1, so a job that joins the
                             // queue cannot hide one that ended.
                             m_jobsEnded += now < std::exchange(before, now);
                         });
    }

    /// Not stored yet.
    [[nodiscard]] static PrinterObject recordOf(const sandbox::NetworkPrinter& device,
                                                const char* role)
    {
        return {.printerName = role,
                .printerType = role,
                .ipAddress = "127.0.0.1",
                .portNum = QString::number(device.port()),
                .font = "5",
                .copies = "1",
                .printerMech = printerMechs::ip};
    }

    void install(const PrinterObject& record) { db.setUp().insertPrinter(record); }

    void order(std::initializer_list<qint64> products)
    {
        // A repeated id gives a line of its own, with count 1. The ids must belong to stored
        // products, because the lookup result is dereferenced straight away.
        std::vector<OrderModel> lines;
        for (const qint64 id : products)
            lines.push_back({.count = 1, .tempRate = 10, .menu = *db.menu().getFoodById(id)});
        db.lines().createOrders(lines, {.ticketId = ticketId});
    }

    [[nodiscard]] std::vector<OrderModel> lines() { return db.tickets().getTicketLines(ticketId); }
    [[nodiscard]] qsizetype unprinted()
    {
        return std::ranges::count(lines(), 0, &OrderModel::printKot);
    }

    /// Lets the print queue run dry, and the printers take in what it sent.
    void drain()
    {
        settle();
        do {
            // Both figures are read before the clock moves. Read afterwards, they could already
            // include a job that ended during the advance, and the wait would then hold out for
            // another one.
            const int queued = printing.connections().queuedJobs();
            const int ended = m_jobsEnded;
            clock.advance(2s);
            // The clock stands still here, so a busy machine cannot run into a time-out.
            ASSERT_TRUE(waitUntil([&] { return queued == 0 || m_jobsEnded != ended; }));
        } while (printing.connections().queuedJobs() > 0);
        settle();
    }

    /// The products on each printout, as "Burger Beer".
    [[nodiscard]] static QStringList productsOn(const sandbox::NetworkPrinter& device)
    {
        QStringList printouts;
        for (const QString& text : device.printouts()) {
            // Names come out in the order of this list, whatever their order on paper, and once
            // however often they occur. A printout with none of them still adds an empty string,
            // so the result has one entry per printout.
            QStringList names{"Burger", "Steak", "Beer", "Meal", "Loose"};
            names.removeIf([&](const QString& name) { return !text.contains(name); });
            printouts << names.join(' ');
        }
        return printouts;
    }

    sandbox::NetworkPrinter& kitchen = shop.kitchenPrinter();
    sandbox::NetworkPrinter& counter = shop.receiptPrinter();
    PrinterObject kitchenRecord = recordOf(kitchen, printerTypes::kitchen);
    PrinterObject counterRecord = recordOf(counter, printerTypes::receipt);
    TicketsObject ticket{.ticketId = ticketId, .ticketType = "takeout", .ticketStatus = "UNPAID"};

    GlobalStateController state{backOffice, prompts};
    EventController events{prompts};
    ScriptedPrintPrompts dialogs;
    PrintController printing{db, state, events, prompts, dialogs};

private:
    int m_jobsEnded = 0;
};

} // namespace vanu::test
