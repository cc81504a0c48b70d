/*
 * Sends receipts, kitchen orders, drawer kicks and relayed jobs through the print controller and
 * checks what reaches simulated printers, a local HTTP service, an event server or a peer on the
 * loopback network. A test sets preferences and printer records first, makes an order, prints it,
 * and then moves the clock or waits, since delivery is asynchronous. Two results are read side by
 * side: the failures that the dialogs collected and the count of ordered items still unprinted, so
 * a failed job must leave both the message and the item behind.
 */
#include "platform/native_host.h"
#include "platform/printers/usb_address.h"
#include "printing/printing_fixture.h"
#include "protocol/escpos/network_printer.h"
#include "protocol/terminal_link/tcp.h"

#include <QTcpServer>

namespace vanu::test {
namespace {

class PrintDelivery : public PrintingFixture {
protected:
    // A fatal assertion in a helper leaves only the helper, so after a failed connection the
    // calling test still runs on.
    void connectEvents()
    {
        events.startListing();
        ASSERT_TRUE(waitUntil([&] { return events.isConnected(); }));
    }
};

// The bytes travel as a JSON array of numbers, so they are gathered into chars before the
// simulated printer's decoder turns them back into text.
sandbox::PrintJob decoded(const Json& values)
{
    const auto bytes = values.get<std::vector<char>>();
    return sandbox::PrintJob::decode(QByteArray(bytes.data(), qsizetype(bytes.size())));
}

TEST_F(PrintDelivery, JobsAreTwoSecondsApart)
{
    // The same message twice must give two jobs: equal texts are not merged.
    install(kitchenRecord);
    printing.sendMessageToKitchen("Hold table 4");
    printing.sendMessageToKitchen("Hold table 4");
    ASSERT_TRUE(waitUntil([&] { return kitchen.jobs().size() == 1; }));
    // The gap is pinned on both sides: at 1999 ms the second job is still queued, and one
    // millisecond later it goes out.
    clock.advance(1999ms);
    EXPECT_EQ(printing.connections().queuedJobs(), 1);
    clock.advance(1ms);
    ASSERT_TRUE(waitUntil([&] { return kitchen.jobs().size() == 2; }));
    EXPECT_EQ(kitchen.printouts()[1], "Hold table 4\n[cut]\n");
    EXPECT_TRUE(kitchen.jobs()[1].bytes.startsWith("\x1B@"));
}

TEST_F(PrintDelivery, APrinterThatStopsReadingFails)
{
    // The server listens but accepts nothing, so the connection can open while nobody reads. The
    // 32 MB are meant to overfill the socket buffers, which keeps the write from finishing.
    QTcpServer stalled;
    ASSERT_TRUE(stalled.listen(QHostAddress::LocalHost));
    stalled.pauseAccepting();
    auto job = escpos::sendToNetworkPrinter("127.0.0.1", stalled.serverPort(),
                                            QByteArray(32'000'000, 'x'));
    ASSERT_TRUE(waitUntil([&] {
        // Each poll moves the clock by a second, so the job's time limit runs out without a real
        // wait.
        clock.advance(1s);
        return job.isReady();
    }));
    EXPECT_FALSE(finish(std::move(job)));
}

TEST_F(PrintDelivery, EveryKindOfMissingPrinterFailsAloudAndMarksNothing)
{
    // One order serves all the rounds: no round may mark it, so unprinted() has to be 1 after
    // each.
    order({burger});
    kitchen.switchOff();
    // Each row pairs a kind with an address that cannot be reached or read. The last one fails
    // because no event link was connected in this test.
    const std::pair<const char*, const char*> missing[] = {
        {printerMechs::brother, "127.0.0.1"},
        {printerMechs::usb, "null|No such printer|null|null"},
        {printerMechs::usb, "malformed"},
        {printerMechs::bluetooth, "no address"},
        {printerMechs::builtIn, ""},
        {printerMechs::windowsUsb, "no-such-queue"},
        {printerMechs::windowsNetwork, "127.0.0.1"},
        {printerMechs::viaMainTerminal, "1_RELAY_ORDER_1"}};
    for (const auto& [kind, address] : missing) {
        kitchenRecord.printerMech = kind;
        kitchenRecord.ipAddress = address;
        // The record goes along with the call, so it is used without being installed.
        printing.printToKitchen(ticketId, {.printerObject = kitchenRecord});
        ASSERT_TRUE(runUntil([&] { return !dialogs.failures.isEmpty(); })) << kind;
        // Taking the failure out empties the list again; otherwise the next round's wait would end
        // at once on the old message.
        EXPECT_EQ(dialogs.failures.takeLast(), "Print Failed: PRINTER_KITCHEN");
        EXPECT_EQ(unprinted(), 1) << kind;
        dialogs.dismiss();
        settle();
    }
}

TEST_F(PrintDelivery, ThePrinterTestReportsWhatHappened)
{
    EXPECT_TRUE(finish(printing.sentPrintFinal(kitchenRecord, "Test\n")));
    kitchen.switchOff();
    EXPECT_FALSE(finish(printing.sentPrintFinal(kitchenRecord, "Test\n")));

    // A count that is no number fails inside the controller: besides the false result it leaves a
    // prompt and a crash report.
    kitchenRecord.copies = "two";
    EXPECT_FALSE(finish(printing.sentPrintFinal(kitchenRecord, "Test\n")));
    // A single prompt after two failures shows that the switched-off printer gave only its false
    // result.
    EXPECT_EQ(prompts.shown, QStringList({"Print Failed Please try again"}));
    EXPECT_EQ(takeCrashReports().size(), 1);
}

TEST_F(PrintDelivery, TheLocalServiceAndTheBuiltInPrinterGetTheBytes)
{
    sandbox::PortBook ports(folder.filePath("ports.json"));
    sandbox::RequestLog log(folder.filePath("requests.jsonl"));
    sandbox::HttpService service("printService", ports, log);
    service.route("POST", "", [](const sandbox::Request&) { return sandbox::Reply(); });
    Deployment::setCurrent({.printService = service.url("/")});
    // This kind posts the job as JSON to the deployment's print service, with the printer's own
    // address and port in the body, so the service knows where to pass the bytes on.
    kitchenRecord.printerMech = printerMechs::windowsNetwork;
    order({burger});
    printing.printToKitchen(ticketId, {.printerObject = kitchenRecord});
    ASSERT_TRUE(waitUntil([&] { return unprinted() == 0; }));
    const Json job = service.requests().at(0).json();
    EXPECT_TRUE(decoded(job["raw"]).text.contains("Burger"));
    EXPECT_EQ(job["ip"], "127.0.0.1");
    EXPECT_EQ(job["port"], Json(kitchenRecord.portNum));

    struct Host : NativeHost {
        Json printed;
        // Keeps the arguments for the check below and answers at once, which counts as printed.
        Task<Reply> invokeMethod(HostMethod, Json arguments) override
        {
            printed = arguments;
            co_return Reply{.answered = true};
        }
    } host;
    NativeHost::replace(host);
    kitchenRecord.printerMech = printerMechs::builtIn;
    order({beer});
    printing.printToKitchen(ticketId, {.printerObject = kitchenRecord});
    ASSERT_TRUE(waitUntil([&] { return unprinted() == 0; }));
    EXPECT_TRUE(decoded(host.printed).text.contains("Beer"));
}

// An address has four parts between bars, and a part that is empty or "null" is unknown and fits
// any device. Known parts must all agree, so 515 against 514 fails although the other three match.
// With no part known it names no device, instead of every one.
TEST(UsbPrinterAddress, NamesADeviceByThePartsItKnows)
{
    const UsbAddress device{"1208", "TM-80", "514", "7"};
    for (const auto& [text, matches] : {std::pair{"null|TM-80|null|null", true},
                                        {"1208||514|", true},
                                        {"1208|TM-80|515|7", false},
                                        {"null|null|null|null", false}})
        EXPECT_EQ(UsbAddress::parse(text).value().names(device), matches) << text;
}

TEST_F(PrintDelivery, ASubTerminalPrintsThroughTheMainOneOnlyWhileConnected)
{
    // As a sub terminal this one sends finished bytes as an event under the given name and does
    // not dial the printer itself.
    Pref::setAll({{prefs::printerRelay, "SLAVE"}, {prefs::printerRelayEvent, "print_terminal_1"}});
    install(kitchenRecord);
    order({burger});
    printing.printToKitchen(ticketId);
    EXPECT_EQ(dialogs.failures.size(), 1);
    EXPECT_EQ(unprinted(), 1);

    connectEvents();
    // The reprint from the dialog repeats the failed job, which now finds the link up.
    dialogs.reprint();
    ASSERT_TRUE(
        waitUntil([&] { return !shop.eventServer().received("print_terminal_1").empty(); }));
    // The item counts as printed once the event has left, even though the kitchen printer has had
    // no job yet.
    EXPECT_EQ(unprinted(), 0);
    EXPECT_TRUE(kitchen.jobs().empty());

    // The main terminal's side, with its printer off at first.
    kitchen.switchOff();
    // The event just received is handed back to the same controller, which now plays the main
    // terminal.
    printing.sentPrintFromEvent(shop.eventServer().received("print_terminal_1").at(0));
    drain();
    // The list still holds the sub terminal's failure, so this is the second.
    EXPECT_EQ(dialogs.failures.size(), 2);
    kitchen.switchOn();
    dialogs.reprint();
    drain();
    EXPECT_EQ(productsOn(kitchen), QStringList({"Burger"}));

    // 256 does not fit in a byte, so the event is reported as a crash.
    printing.sentPrintFromEvent({{"PRINTER_ID", "127.0.0.1"}, {"BYTES", {27, 256}}});
    EXPECT_EQ(takeCrashReports().size(), 1);
}

TEST_F(PrintDelivery, ATicketForThePrintersOfTheMainTerminalIsSentWhole)
{
    connectEvents();
    kitchenRecord.printerMech = printerMechs::viaMainTerminal;
    kitchenRecord.ipAddress = "7_RELAY_ORDER_1";
    order({burger});
    printing.printToKitchen(ticketId, {.printerObject = kitchenRecord});
    // The ticket leaves only after a delay on the test's clock, which these five seconds cover.
    clock.advance(5s);
    ASSERT_TRUE(waitUntil([&] { return !shop.eventServer().received("7_RELAY_ORDER_1").empty(); }));
    // Unlike relayed bytes, a relayed ticket stays unprinted here, as the main terminal has yet to
    // lay it out and print it.
    EXPECT_EQ(unprinted(), 1);

    // A fresh record is needed: kitchenRecord still points at the relay and would send the ticket
    // round again.
    install(recordOf(kitchen, printerTypes::kitchen));
    const Json relayed = shop.eventServer().received("7_RELAY_ORDER_1").at(0);
    printing.printRelayedTicket(relayed["data"], textOf(relayed["type"]));
    drain();
    EXPECT_EQ(productsOn(kitchen), QStringList({"Burger"}));
}

TEST_F(PrintDelivery, ATicketForTheMainTerminalFailsAloudWhenTheLinkDropsBeforeItLeaves)
{
    connectEvents();
    kitchenRecord.printerMech = printerMechs::viaMainTerminal;
    order({burger});
    printing.printToKitchen(ticketId, {.printerObject = kitchenRecord});
    shop.eventServer().takeDown();
    // The drop must be noticed before the clock moves, or the delayed ticket could still leave
    // over the open link.
    ASSERT_TRUE(waitUntil([&] { return !events.isConnected(); }));
    clock.advance(5s);
    EXPECT_TRUE(waitUntil([&] { return dialogs.failures.size() == 1; }));
}

TEST_F(PrintDelivery, OwnRequestsReachThePeersAndThoseOfPeersGoNoFurther)
{
    const int port = shop.port("relay").number();
    Pref::setAll({{prefs::localSync, true},
                  {prefs::relayPrintToSubPos, true},
                  {prefs::subPosPort, QString::number(port)},
                  {prefs::subIps, R"([{"ip":"127.0.0.2"}])"}});
    // The peers' addresses are taken from the preferences on reload, so this has to follow
    // setAll().
    state.reloadPeerAddresses();
    QStringList heard;
    Tcp peer;
    // The second loopback address lets the peer listen on the relay's port number beside the
    // shop's own relay.
    peer.listen({"127.0.0.2", port}, [&](const LinkDelivery& delivery) {
        heard << jsonText(parseJson(delivery.message.body).value().at("data"));
    });

    // Two calls marked as coming from a peer go first and two of this till's own follow. Passing
    // on the marked ones would send requests round between tills, and would make heard longer than
    // two.
    printing.printToPrinter(ticket, {.fromRelayPos = true});
    printing.printToKitchen(ticketId, {.fromRelayPos = true});
    printing.printToKitchen(ticketId, {.reprintKot = true});
    printing.printToPrinter(ticket);
    clock.advance(3s);
    ASSERT_TRUE(runUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard[0], R"({"TYPE":"KITCHEN","TICKET_ID":"1001","reprintKot":true,)"
                        R"("fromOnlineOrder":false})");
    EXPECT_EQ(heard[1], R"({"TYPE":"RECEIPT","TICKET_ID":"1001"})");
}

TEST_F(PrintDelivery, AFailingLayoutDoesNotStopTheOtherPrinters)
{
    PrinterObject broken = recordOf(kitchen, printerTypes::receipt);
    // A font that cannot be read breaks the layout of the first printer installed, so the
    // counter's receipt shows that the loop went on past it.
    broken.font = "large";
    install(broken);
    install(counterRecord);
    order({burger});
    printing.printToPrinter(ticket);
    drain();

    EXPECT_EQ(dialogs.failures.size(), 1);
    EXPECT_EQ(takeCrashReports().size(), 1);
    EXPECT_EQ(productsOn(counter), QStringList({"Burger"}));
    EXPECT_EQ(unprinted(), 1);
}

TEST_F(PrintDelivery, ACardReceiptPrintsOnceAndOnlyWhenSwitchedOn)
{
    install(counterRecord);
    // The preference is still off, so this text must be missing from the printouts below.
    printing.printWincavePosReceipt("DECLINED");
    Pref::set(prefs::printCardReceipt, true);
    printing.printWincavePosReceipt("VISA\nAPPROVED");
    // The same receipt again prints nothing, which the exact one-entry list proves.
    printing.printWincavePosReceipt("VISA\nAPPROVED");
    drain();
    EXPECT_EQ(counter.printouts(), QStringList({"VISA\nAPPROVED\n[cut]\n"}));
    // The cloud terminal's receipt prints the same way.
    printing.printSmartPosReceipt("CARD PURCHASE\nOK-ACCEPTED");
    drain();
    EXPECT_EQ(counter.printouts().value(1), "CARD PURCHASE\nOK-ACCEPTED\n[cut]\n");

    counter.switchOff();
    // Even without a text the call dials the printer, as the failure shows.
    printing.printSmartPosReceipt();
    drain();
    EXPECT_EQ(dialogs.failures,
              QStringList({"Error. Printer connection timeout: PRINTER_RECEIPT"}));
}

TEST_F(PrintDelivery, AVoucherCarriesTheTermsOfTheAccount)
{
    Pref::setAll({{prefs::userLogged, true},
                  {prefs::terminalLogged, true},
                  {prefs::token, sandbox::cafe::token},
                  {prefs::userId, "207"}});
    // The terms come with the account's configuration, which is loaded for the logged-in user and
    // must be there before the voucher is laid out.
    finish(state.getConfigurationData());
    install(counterRecord);
    printing.printVoucher({.voucherCode = "01234567890", .value = 50});
    drain();
    EXPECT_TRUE(counter.printouts().value(0).contains("Valid for twelve months."));
}

TEST_F(PrintDelivery, AMissingPrinterIsSaidOnlyWhereSomeoneExpectsPaper)
{
    // With no printer installed, a report and a receipt are passed over silently.
    printing.reportPrint("report", true);
    printing.printToPrinter(ticket);
    EXPECT_EQ(prompts.shown, QStringList());

    Pref::set(prefs::drawerViaReceiptPrinter, true);
    printing.openDrawer(false);
    printing.sendMessageToKitchen("Hello");
    printing.messagePrint("Hello");
    // One prompt for each of the three calls above, and none from the two before them.
    EXPECT_EQ(prompts.shown, QStringList(3, "No printer available."));
}

TEST_F(PrintDelivery, TheDrawerIsKickedWhereItHangs)
{
    counterRecord.copies = "2";
    counterRecord.openDrawer = true;
    install(counterRecord);
    // True records the opening as a DrawerObject and false does not: the count goes from 1 to 3
    // with the report's two copies and stays there through the later calls.
    printing.openDrawer(true);
    drain();
    ASSERT_EQ(shop.cashDrawer().drawerKicks(), 1);

    printing.reportPrint("report\n", true); // Once for each copy, and recorded.
    drain();
    EXPECT_EQ(shop.cashDrawer().drawerKicks(), 3);
    EXPECT_EQ(db.box<DrawerObject>().all().size(), 3);

    Pref::set(prefs::usbDrawer, true);
    printing.openDrawer(false);
    // usbDrawer is still set, yet the receipt printer now gets the kick: twice, for its two
    // copies, while the network drawer stays at 3.
    Pref::set(prefs::drawerViaReceiptPrinter, true);
    printing.openDrawer(false);
    drain();
    EXPECT_EQ(counter.drawerKicks(), 2);
    EXPECT_EQ(shop.cashDrawer().drawerKicks(), 3);
    EXPECT_EQ(db.box<DrawerObject>().all().size(), 3);
}

TEST_F(PrintDelivery, ADrawerWithoutAnAddressIsNotDialled)
{
    // Only the port is given, so the address is empty and no job may be queued.
    Deployment::setCurrent({.drawerPort = "9100"});
    printing.openDrawer(false);
    EXPECT_EQ(printing.connections().queuedJobs(), 0);
}

} // namespace
} // namespace vanu::test
