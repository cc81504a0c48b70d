/*
 * Plays one terminal's talk with its peers on the local link: what it sends, whose messages it
 * takes, when it acknowledges a record and how a ticket is held across the shop. Incoming messages
 * skip the socket and enter RelayCommand::execute together with a sender address, while outgoing
 * ones travel to listeners on loopback addresses, which collect the bodies. The end of a command
 * is therefore not the arrival of its answer, and tests wait for heard to fill. Several tests send
 * a marker body, "last", and then count the bodies to show that nothing else came.
 */
#include "base/screen_first.h"
#include "data/database_helper.h"
#include "links/counting_peer.h"
#include "links/link_fixture.h"
#include "protocol/terminal_link/tcp.h"
#include "services/links/relay_command.h"
#include "support/log_capture.h"

namespace vanu::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// This terminal is 127.0.0.1. The test plays 127.0.0.2, and 127.0.0.3 is down.
class TerminalRelay : public LinkFixture {
protected:
    TerminalRelay()
    {
        // The dead address stands ahead of the live one, so a sender that gave up at the first
        // failure would never reach 127.0.0.2.
        Pref::setAll({{prefs::localSync, true},
                      {prefs::terminalName, "Courtyard"},
                      {prefs::subPosPort, QString::number(port)},
                      {prefs::subIps, R"([{"ip":"127.0.0.3"},{"ip":"127.0.0.2"}])"}});
        peer.listen({"127.0.0.2", port},
                    [this](const LinkDelivery& delivery) { heard << delivery.message.body; });
        QObject::connect(&command, &RelayCommand::kitchenPrintRequested,
                         [this](const QString& id, bool reprint, bool online) {
                             printed
                                 << QString("kitchen %1 %2 %3").arg(id).arg(reprint).arg(online);
                         });
        QObject::connect(&command, &RelayCommand::receiptPrintRequested,
                         [this](auto& ticket) { printed << "receipt " + ticket.ticketId; });
    }

    // Two addresses go in because they may disagree: from is where the message comes from, named
    // is what it claims in my_ip. The call returns when the command has finished, which can be
    // before its answer is heard.
    void receive(const char* event, const Json& data, const QString& from = "127.0.0.2",
                 const char* named = "127.0.0.2")
    {
        const Json body{{"event", event}, {"data", data}, {"my_ip", named}};
        finish(command.execute(jsonBytes(body), from));
    }

    // Sends a real ticket from here and copies it under another id, so the result has the fields
    // that a stored ticket has. The user id is set to the shop's account, since a ticket of
    // another account is refused.
    [[nodiscard]] Json peersTicket(const QString& id)
    {
        TicketsObject ticket = storedTicket(sendTicket({cartLine("Scone", 5)}));
        ticket.ticketId = id;
        ticket.userId = sandbox::cafe::accountId;
        return toJson(ticket);
    }

    const int port = shop.port("relay").number();
    // The lists come before peer and command, whose callbacks write to them. Members are destroyed
    // in reverse order, so the lists outlive both.
    QStringList heard;
    QStringList printed;
    Tcp peer;
    RelayCommand command{db, state};
};

TEST_F(TerminalRelay, SendsInOrderPastADeadPeerAndStopsWhenSwitchedOff)
{
    finish(state.emitSocketDataForSlaves("ORDER", {{"n", 1}}));
    // Started but not finished, so that the test can look at it between the two deliveries: the
    // first body has arrived and this task is still open.
    Task<> second = state.emitSocketDataForSlaves("ORDER", {{"n", 2}});
    ASSERT_TRUE(waitUntil([&] { return heard.size() == 1; }));
    EXPECT_EQ(heard[0], R"({"event":"ORDER","data":{"n":1},"my_ip":"127.0.0.1"})");
    EXPECT_FALSE(second.isReady());
    finish(std::move(second));

    Task<> queued = state.emitSocketDataForSlaves("ORDER", {{"n", 3}});
    // Switching off while the third message is queued must drop it. The direct send still works
    // and serves as the marker: the three bodies heard are n 1, n 2 and "last".
    Pref::set(prefs::localSync, false);
    finish(std::move(queued));
    finish(state.sendDirectly("127.0.0.2", "last"));
    ASSERT_TRUE(waitUntil([&] { return heard.contains("\"last\""); }));
    EXPECT_EQ(heard.size(), 3);
}

TEST_F(TerminalRelay, KeepsItsPeersWhenTheStoredListIsEmptyOrLacksAnAddress)
{
    state.reloadPeerAddresses();
    for (const char* stored : {"", R"([{"ip":"127.0.0.9"},{"name":"Bar"}])"}) {
        Pref::set(prefs::subIps, stored);
        state.reloadPeerAddresses();
        EXPECT_THAT(state.subIps(), ElementsAre("127.0.0.3", "127.0.0.2"));
    }
    // An object without entries is read differently from the values above: it clears the peers.
    Pref::set(prefs::subIps, "{}");
    state.reloadPeerAddresses();
    EXPECT_THAT(state.subIps(), IsEmpty());
}

TEST_F(TerminalRelay, AcknowledgesOnlyWhatItHasStoredAndLogsWhatItRefuses)
{
    const LogCapture log;
    // A ticket with nothing but a numeric id and a text that is no JSON are both refused. Neither
    // gets an answer, as the single acknowledgement at the end of the test shows.
    receive("TICKET", {{"ticket_id", 5}});
    finish(command.execute("not JSON", "127.0.0.2"));
    EXPECT_TRUE(log.contains("Refused a message from 127.0.0.2"));
    // A stranger's frames must not rotate the real reports out of their file.
    EXPECT_THAT(takeCrashReports(), IsEmpty());
    receive("NOW_I_AM_AWAKE", nullptr);
    EXPECT_NE(Pref::get(prefs::lastUpdated), "0");

    receive("TICKET", peersTicket("T1"));
    EXPECT_TRUE(db.tickets().getTicketById("T1"));
    ASSERT_TRUE(waitUntil([&] { return !heard.isEmpty(); }));
    EXPECT_THAT(heard, ElementsAre(R"({"event":"ACKNOWLEDGE","data":"127.0.0.1",)"
                                   R"("type":"TICKET","typeId":"T1"})"));
}

TEST_F(TerminalRelay, AnAcknowledgementNamesTheCopyThatItAnswersForWhereTheCopyIsNamed)
{
    // The copy number comes back in the answer only when the message carried one; the test before
    // this sends none and gets none.
    const Json body{
        {"event", "TICKET"}, {"data", peersTicket("T1")}, {"my_ip", "127.0.0.2"}, {"copy", 7}};
    finish(command.execute(jsonBytes(body), "127.0.0.2"));
    ASSERT_TRUE(waitUntil([&] { return !heard.isEmpty(); }));
    EXPECT_THAT(heard, ElementsAre(R"({"event":"ACKNOWLEDGE","data":"127.0.0.1",)"
                                   R"("type":"TICKET","typeId":"T1","copy":7})"));

    // Here, answers for the first of two copies, however many, leave the second to be sent again.
    db.sideStore().clearDatabase();
    const std::vector<qint64> copies =
        db.sideStore().addSyncModels({{.type = "TICKET", .typeId = "mine"}});
    // A second entry with the same type and typeId, told apart from the first by its id. If
    // answers were matched without the copy number, the repeated one below could close this entry
    // too.
    db.sideStore().addSyncModel("TICKET", "mine");
    const Json acknowledgement{{"event", "ACKNOWLEDGE"},
                               {"data", "127.0.0.2"},
                               {"type", "TICKET"},
                               {"typeId", "mine"},
                               {"copy", copies.front()}};
    for (int repeat = 0; repeat < 2; ++repeat)
        finish(command.execute(jsonBytes(acknowledgement), "127.0.0.2"));
    const std::vector<SyncEnsure> open = db.sideStore().getUnSyncedModels({"127.0.0.2"});
    ASSERT_EQ(open.size(), 1U);
    EXPECT_GT(open.front().id, copies.front());
}

TEST_F(TerminalRelay, AcknowledgesTheLastOfAQueueOnceAFailedFlushIsMadeGood)
{
    const Json ticket = peersTicket("T1");
    // A reader that keeps its older view of the store holds the log from being copied whole.
    Database reader(db.store().database().path());
    // In SQLite a plain BEGIN takes no view of the data yet; the first SELECT does, and the view
    // lasts until COMMIT. Both statements are needed to hold the log.
    reader.execute("BEGIN");
    ASSERT_TRUE(reader.prepare("SELECT count(*) FROM TicketsObject").step());

    receive("TICKET", ticket);
    ASSERT_TRUE(db.tickets().getTicketById("T1"));
    // Flushes end in the order asked for.
    std::optional<bool> flushed;
    // This flush is asked for after the ticket's own, so its end proves that the ticket's has
    // ended as well. Only then does an empty heard mean that the acknowledgement was withheld and
    // not just late.
    db.store().database().flushInBackground([&](bool done) { flushed = done; });
    ASSERT_TRUE(waitUntil([&] { return flushed.has_value(); }));
    ASSERT_FALSE(*flushed);
    EXPECT_THAT(heard, IsEmpty()) << "nothing is acknowledged before it is on the disk";

    reader.execute("COMMIT");
    ASSERT_TRUE(runUntil([&] { return !heard.isEmpty(); }));
    EXPECT_THAT(heard, ElementsAre(R"({"event":"ACKNOWLEDGE","data":"127.0.0.1",)"
                                   R"("type":"TICKET","typeId":"T1"})"));
}

TEST_F(TerminalRelay, AQueueWaitsWhileATapWaitsForItsFrame)
{
    const Json ticket = peersTicket("T1");
    // Input is noted before the record arrives. A full burst window then passes without storing
    // it, and the painted frame plus one millisecond lets it through.
    screenFirst::noteInput();
    Task<> arrival = command.execute(
        jsonBytes(Json{{"event", "TICKET"}, {"data", ticket}, {"my_ip", "127.0.0.2"}}),
        "127.0.0.2");
    clock.advance(RelayCommand::burstWindow);
    EXPECT_FALSE(db.tickets().getTicketById("T1")) << "stored before the tap's frame";

    screenFirst::notePainted();
    clock.advance(1ms);
    EXPECT_TRUE(db.tickets().getTicketById("T1"));
    finish(std::move(arrival));
}

TEST_F(TerminalRelay, PrintsWhatAPeerAsksFor)
{
    const QString id = sendTicket({cartLine("Scone", 5)});
    // A kitchen print is passed on by ticket id alone, while a receipt carries the ticket itself,
    // so an id that finds no ticket prints nothing. A TYPE that is neither of the two prints
    // nothing either.
    receive("PRINT_DATA", {{"TYPE", "KITCHEN"}, {"TICKET_ID", "T1"}, {"reprintKot", true}});
    receive("PRINT_DATA", {{"TYPE", "RECEIPT"}, {"TICKET_ID", "unknown"}});
    receive("PRINT_DATA", {{"TYPE", "LABEL"}, {"TICKET_ID", id}});
    receive("PRINT_DATA", {{"TYPE", "RECEIPT"}, {"TICKET_ID", id}});
    EXPECT_THAT(printed, ElementsAre("kitchen T1 1 0", "receipt " + id));
}

TEST_F(TerminalRelay, StoresWhatArrivesTogetherAtOnceAndAcknowledgesItOnceStored)
{
    // Unlike receive, this hands back the unfinished task, so several messages can be under way at
    // once.
    const auto arrive = [&](const char* event, const Json& data) {
        return command.execute(
            jsonBytes(Json{{"event", event}, {"data", data}, {"my_ip", "127.0.0.2"}}), "127.0.0.2");
    };
    const auto linesStored = [&] {
        return db.box<OrderObject>().query().equal(&OrderObject::ticketId, "T1").count();
    };
    const Json ticket = peersTicket("T1");
    QList<qsizetype> linesWithTheTicket;
    // Each change signal adds the number of lines stored at that moment. A single 2 therefore says
    // two things: the ticket was announced once, and both lines were in the store by then.
    QObject::connect(&db, &DatabaseController::ticketsChanged, &command,
                     [&] { linesWithTheTicket << linesStored(); });
    std::vector<Task<>> burst;
    burst.push_back(arrive("TICKET", ticket));
    for (const char* orderId : {"L1", "L2"}) {
        burst.push_back(arrive("ORDER", toJson(OrderObject{.orderId = orderId,
                                                           .ticketId = "T1",
                                                           .userId = sandbox::cafe::accountId})));
    }
    for (Task<>& arrival : burst)
        finish(std::move(arrival));

    EXPECT_THAT(linesWithTheTicket, ElementsAre(2)) << "the ticket lands with its lines";
    // A flush that a busy disk leaves short is tried again a moment later, by the clock.
    ASSERT_TRUE(runUntil([&] { return heard.size() == 3; }));
    EXPECT_EQ(heard.filter("ACKNOWLEDGE").size(), 3);
}

TEST_F(TerminalRelay, APeersQueueIsAcknowledgedOnOneConnectionToTheListedTerminalThatItNames)
{
    // The peer is listed under a second address too, and its records ask for answers there.
    Pref::set(prefs::subIps, R"([{"ip":"127.0.0.2"},{"ip":"127.0.0.4"}])");
    CountingPeer answers("127.0.0.4", static_cast<quint16>(port));
    const auto arrive = [&](const char* event, const Json& data) {
        return command.execute(
            jsonBytes(Json{{"event", event}, {"data", data}, {"my_ip", "127.0.0.4"}}), "127.0.0.2");
    };
    std::vector<Task<>> queue;
    queue.push_back(arrive("TICKET", peersTicket("T1")));
    // Three full transactions of lines and the ticket on top need at least four transactions, so
    // one connection has to serve answers that become due at different times.
    const int lines = 3 * static_cast<int>(RelayCommand::mostInOneTransaction);
    for (int line = 0; line < lines; ++line) {
        queue.push_back(arrive("ORDER", toJson(OrderObject{.orderId = QString("L%1").arg(line),
                                                           .ticketId = "T1",
                                                           .userId = sandbox::cafe::accountId})));
    }
    for (Task<>& arrival : queue)
        finish(std::move(arrival));

    // A flush that a busy disk leaves short is tried again a moment later, by the clock.
    ASSERT_TRUE(runUntil([&] { return answers.bodies.size() == lines + 1; }))
        << answers.bodies.size() << " answers on " << answers.connections << " connections";
    EXPECT_EQ(answers.bodies.filter("ACKNOWLEDGE").size(), lines + 1);
    EXPECT_EQ(answers.connections, 1) << "no connection of its own for each acknowledgement";
    EXPECT_EQ(db.box<OrderObject>().query().equal(&OrderObject::ticketId, "T1").count(), lines);
    finish(state.sendDirectly("127.0.0.2", "last"));
    ASSERT_TRUE(waitUntil([&] { return heard.contains("\"last\""); }));
    EXPECT_EQ(heard.size(), 1) << "the address that the records name has their answers";
}

/// Whom this terminal hears, and whom it answers. The listed peer is 127.0.0.2.
TEST_F(TerminalRelay, HearsOnlyItsListedTerminalsOfItsOwnShopAndCallsNoAddressAStrangerNames)
{
    Tcp third;
    QStringList thirdHeard;
    third.listen({"127.0.0.5", port},
                 [&](const LinkDelivery& delivery) { thirdHeard << delivery.message.body; });
    Tcp stranger;
    QStringList strangerHeard;
    stranger.listen({"127.0.0.66", port},
                    [&](const LinkDelivery& delivery) { strangerHeard << delivery.message.body; });
    const QString local = sendTicket({cartLine("Scone", 5)});
    const double paidBefore = storedTicket(local).paid;
    const Json ticket = peersTicket("T1");
    Json foreignTicket = ticket;
    foreignTicket["user_id"] = 999;
    // This payment is for a ticket that exists here but carries a foreign user id. Were it stored,
    // the ticket's paid sum could change, which is compared with paidBefore.
    const PaymentRecordObject payment{
        .recordId = "R1", .name = "Cash", .amount = 4.5, .ticketId = local, .userId = 999};
    db.sideStore().clearDatabase();
    db.sideStore().addSyncModel("TICKET", "mine");

    const QString listed = R"([{"ip":"127.0.0.3"},{"ip":"127.0.0.2"}])";
    const struct {
        const char* name;
        QString peers;
        const char* from;
        const char* event;
        Json data;
        bool stored;
        /// Who hears back: the listed peer, the stranger, the third address or nobody.
        const char* answered;
        /// The address that the message gives for its sender.
        const char* named = "127.0.0.2";
    } cases[] = {
        {"listed peer", listed, "127.0.0.2", "TICKET", ticket, true, "peer"},
        {"listed peer naming a third address", listed, "127.0.0.2", "TICKET", ticket, true, "peer",
         "127.0.0.5"},
        {"listed peer naming another listed terminal", R"([{"ip":"127.0.0.5"},{"ip":"127.0.0.2"}])",
         "127.0.0.2", "TICKET", ticket, true, "third", "127.0.0.5"},
        {"unlisted address", listed, "127.0.0.66", "TICKET", ticket, false, ""},
        {"empty list", "[]", "127.0.0.2", "TICKET", ticket, false, ""},
        {"another shop's ticket", listed, "127.0.0.2", "TICKET", foreignTicket, false, ""},
        {"another shop's payment", listed, "127.0.0.2", "PAYMENT_RECORD", toJson(payment), false,
         ""},
        {"a ping naming a third address", listed, "127.0.0.66", "PING_BACK_ME", "127.0.0.5", false,
         "stranger"},
        {"a ping naming a listed peer", listed, "127.0.0.66", "PING_BACK_ME", "127.0.0.2", false,
         "peer"},
    };
    for (const auto& trust : cases) {
        SCOPED_TRACE(trust.name);
        Pref::set(prefs::subIps, trust.peers);
        // A ticket left from the case before would make a refused one look stored.
        db.box<TicketsObject>().query().equal(&TicketsObject::ticketId, "T1").remove();
        heard.clear();
        thirdHeard.clear();
        strangerHeard.clear();

        receive(trust.event, trust.data, trust.from, trust.named);
        // Two more messages from the same address test what does not depend on the record: whether
        // a print is carried out and whether an acknowledgement closes the entry "mine".
        receive("PRINT_DATA", {{"TYPE", "KITCHEN"}, {"TICKET_ID", "T1"}}, trust.from);
        finish(command.execute(
            R"({"event":"ACKNOWLEDGE","data":"127.0.0.2","type":"TICKET","typeId":"mine"})",
            trust.from));
        for (const char* address : {"127.0.0.2", "127.0.0.5", "127.0.0.66"})
            finish(state.sendDirectly(address, "last"));
        // An acknowledgement goes once the record is on the disk, which may be after "last".
        const bool heardHere = trust.answered == std::string_view("peer");
        // The party that is to be answered needs two bodies, the answer and "last"; the others
        // need the marker alone. In the first case that is 2 for heard and 1 for each of the
        // others.
        const auto answered = [&](const QStringList& heardThere, const char* who) {
            return heardThere.contains("\"last\"")
                   && heardThere.size() >= (trust.answered == std::string_view(who) ? 2 : 1);
        };
        ASSERT_TRUE(waitUntil([&] {
            return answered(heard, "peer") && answered(thirdHeard, "third")
                   && answered(strangerHeard, "stranger");
        }));
        // Gives a body that should not come the time to arrive, since the counts below are exact.
        settle();

        EXPECT_EQ(db.tickets().getTicketById("T1").has_value(), trust.stored);
        EXPECT_EQ(storedTicket(local).paid, paidBefore) << "the money is this shop's records'";
        EXPECT_EQ(heard.size(), heardHere ? 2 : 1) << heard.join(' ').toStdString();
        EXPECT_EQ(strangerHeard.size(), trust.answered == std::string_view("stranger") ? 2 : 1);
        EXPECT_EQ(thirdHeard.size(), trust.answered == std::string_view("third") ? 2 : 1)
            << "nobody calls an address that a stranger names";
        const bool isFromPeer =
            trust.from == std::string_view("127.0.0.2") && trust.peers.contains("127.0.0.2");
        EXPECT_EQ(printed.size(), isFromPeer ? 1 : 0);
        EXPECT_EQ(db.sideStore().getUnSyncedModels({"127.0.0.2"}).empty(), isFromPeer);
        printed.clear();
        db.sideStore().clearDatabase();
        db.sideStore().addSyncModel("TICKET", "mine");
    }
}

TEST_F(TerminalRelay, AMessageRefusedForABadFieldChangesNothing)
{
    const Json ticket = peersTicket("T1");
    // Each entry has one fault: no requestId, a number where a text belongs, or a text where a
    // time belongs.
    const std::pair<const char*, Json> refused[] = {
        {"HOLD_TICKET", {{"ticketId", "T1"}}},
        {"HOLD_TICKET", {{"ticketId", "T1"}, {"requestId", 7}}},
        {"HOLD_TICKET", {{"ticketId", "T1"}, {"requestId", "r1"}, {"askedAt", "soon"}}},
        {"RELEASE_TICKET", {{"ticketId", 7}}},
        {"PRINT_DATA", {{"TYPE", "KITCHEN"}, {"TICKET_ID", 7}}},
    };
    const LogCapture log;
    for (const auto& [event, data] : refused)
        receive(event, data);
    EXPECT_TRUE(log.contains("Refused a message from 127.0.0.2"));
    EXPECT_FALSE(state.isHeldByPeer("T1")) << "the hold was never granted";
    EXPECT_THAT(printed, IsEmpty());

    // A record whose sender cannot be answered is not stored either.
    const Json body{{"event", "TICKET"}, {"data", ticket}, {"my_ip", 12}};
    finish(command.execute(jsonBytes(body), "127.0.0.2"));
    EXPECT_FALSE(db.tickets().getTicketById("T1"));
    EXPECT_THAT(takeCrashReports(), IsEmpty());

    // The peer hears this question and never replies, and a peer without a reply does not block a
    // hold. A hold left over from the refused messages would.
    EXPECT_TRUE(finish(state.holdTicketShopWide("T1"))) << "nothing stands in its way";
}

/// The hold that a refund takes across the shop, with the test as the peer at 127.0.0.2.
TEST_F(TerminalRelay, ARefundHoldsItsTicketAcrossTheShopAndAHeldTicketIsRefused)
{
    // Waits for this terminal's question and removes it from heard, so the next call cannot return
    // an old one. The reply must repeat its requestId, which is why the lambda is called inside
    // the message that answers.
    const auto lastRequest = [&] {
        EXPECT_TRUE(runUntil([&] { return !heard.isEmpty(); }));
        const Json message = parseJson(heard.takeLast().toUtf8()).value_or(Json());
        EXPECT_EQ(member(message, "event"), "HOLD_TICKET");
        return member(member(message, "data"), "requestId");
    };
    // The peer holds it: the hold, and so the refund, is refused.
    Task<bool> refused = state.holdTicketShopWide("T1");
    receive("HOLD_TICKET_REPLY", {{"requestId", lastRequest()}, {"granted", false}});
    EXPECT_FALSE(finish(std::move(refused)));
    EXPECT_FALSE(state.lockedTicketId());

    // The peer agrees; 127.0.0.3 is down and passed over.
    Task<bool> held = state.holdTicketShopWide("T1");
    receive("HOLD_TICKET_REPLY", {{"requestId", lastRequest()}, {"granted", true}});
    EXPECT_TRUE(finish(std::move(held)));
    EXPECT_EQ(state.lockedTicketId(), "T1");

    // Meanwhile the peer asks for the same ticket, and is refused; another one it may have.
    heard.clear();
    receive("HOLD_TICKET", {{"ticketId", "T1"}, {"requestId", "r1"}});
    receive("HOLD_TICKET", {{"ticketId", "T2"}, {"requestId", "r2"}});
    ASSERT_TRUE(waitUntil([&] { return heard.size() == 2; }));
    EXPECT_THAT(heard, ElementsAre(R"({"event":"HOLD_TICKET_REPLY","data":{"requestId":"r1",)"
                                   R"("granted":false},"my_ip":"127.0.0.1"})",
                                   R"({"event":"HOLD_TICKET_REPLY","data":{"requestId":"r2",)"
                                   R"("granted":true},"my_ip":"127.0.0.1"})"));
    // Held by the peer, T2 is not held here until the peer lets it go.
    EXPECT_FALSE(finish(state.holdTicketShopWide("T2")));
    receive("RELEASE_TICKET", {{"ticketId", "T2"}}, "127.0.0.3");
    EXPECT_TRUE(state.isHeldByPeer("T2")) << "only the peer that holds it lets it go";
    receive("RELEASE_TICKET", {{"ticketId", "T2"}});
    EXPECT_FALSE(state.isHeldByPeer("T2"));

    heard.clear();
    state.releaseTicketShopWide("T1");
    ASSERT_TRUE(waitUntil([&] { return !heard.isEmpty(); }));
    EXPECT_EQ(heard.front(), R"({"event":"RELEASE_TICKET","data":{"ticketId":"T1"},)"
                             R"("my_ip":"127.0.0.1"})");
    EXPECT_FALSE(state.lockedTicketId());

    // A peer that does not answer, as an older one, is passed over.
    heard.clear();
    Task<bool> unanswered = state.holdTicketShopWide("T3");
    // Called for the wait and not for its result: the question must be out before the clock moves
    // past the time for an answer.
    lastRequest();
    clock.advance(3s);
    EXPECT_TRUE(finish(std::move(unanswered)));
}

/// Two terminals that ask for the same ticket at once: exactly one gets it, as both compare the
/// same two questions. This one asks from 127.0.0.1.
TEST_F(TerminalRelay, OfTwoHoldsAskedAtOnceTheEarlierOneGetsTheTicket)
{
    // peerAskedLater is in milliseconds and counts from this terminal's question, so -1 is a peer
    // that asked first. peerAddress goes into my_ip and decides a tie.
    struct Case {
        qint64 peerAskedLater;
        const char* peerAddress;
        bool peerGetsIt;
    };
    for (const Case& test : {Case{-1, "127.0.0.2", true}, Case{1, "127.0.0.2", false},
                             Case{0, "127.0.0.0", true}, Case{0, "127.0.0.2", false}}) {
        SCOPED_TRACE(test.peerAskedLater);
        const qint64 now = Clock::nowMs();
        heard.clear();
        Task<bool> mine = state.holdTicketShopWide("T1");
        ASSERT_TRUE(runUntil([&] { return !heard.isEmpty(); }));
        const Json request =
            member(member(parseJson(heard.takeLast().toUtf8()).value(), "data"), "requestId");
        const Json ask{
            {"event", "HOLD_TICKET"},
            {"data",
             {{"ticketId", "T1"}, {"requestId", "p"}, {"askedAt", now + test.peerAskedLater}}},
            {"my_ip", test.peerAddress}};
        finish(command.execute(jsonBytes(ask), "127.0.0.2"));
        ASSERT_TRUE(waitUntil([&] { return !heard.isEmpty(); }));
        EXPECT_EQ(member(member(parseJson(heard.takeLast().toUtf8()).value(), "data"), "granted"),
                  test.peerGetsIt);
        // The peer answers this terminal's question by the same rule.
        receive("HOLD_TICKET_REPLY", {{"requestId", request}, {"granted", !test.peerGetsIt}});
        EXPECT_EQ(finish(std::move(mine)), !test.peerGetsIt);
        EXPECT_EQ(state.isHeldByPeer("T1"), test.peerGetsIt);
        if (test.peerGetsIt)
            receive("RELEASE_TICKET", {{"ticketId", "T1"}});
        else
            state.releaseTicketShopWide("T1");
        // Either way this terminal lets go of its own question.
        ASSERT_TRUE(waitUntil([&] { return heard.join(' ').contains("RELEASE_TICKET"); }));
    }
}

/// A hold outlives the peer's 30 seconds while it is held: it is renewed, and a peer that asks
/// afresh is still refused. Without reminders the peer's hold lapses.
TEST_F(TerminalRelay, AHoldIsRenewedWhileHeldAndLapsesWithoutReminders)
{
    Task<bool> held = state.holdTicketShopWide("T1");
    ASSERT_TRUE(runUntil([&] { return !heard.isEmpty(); }));
    const Json asked = parseJson(heard.takeLast().toUtf8()).value();
    receive("HOLD_TICKET_REPLY",
            {{"requestId", member(member(asked, "data"), "requestId")}, {"granted", true}});
    ASSERT_TRUE(finish(std::move(held)));
    heard.clear();
    clock.advance(10s);
    ASSERT_TRUE(waitUntil([&] { return !heard.isEmpty(); }));
    const Json reminder = parseJson(heard.takeLast().toUtf8()).value();
    EXPECT_EQ(member(reminder, "event"), "HOLD_TICKET");
    EXPECT_EQ(member(member(reminder, "data"), "renewal"), true);
    // A reminder keeps the time of the first question. With a new time the hold could lose its
    // place to a peer that asked in between.
    EXPECT_EQ(member(member(reminder, "data"), "askedAt"),
              member(member(asked, "data"), "askedAt"));
    state.releaseTicketShopWide("T1");

    // The peer's side: granted, renewed at 25 s, still held at 50 s, lapsed at 56 s.
    const auto ask = [&](const char* ticket, bool renewal) {
        Json data{{"ticketId", ticket}, {"requestId", "r"}};
        if (renewal)
            data["renewal"] = true;
        receive("HOLD_TICKET", data);
    };
    ask("T2", false);
    EXPECT_TRUE(state.isHeldByPeer("T2"));
    clock.advance(25s);
    ask("T2", true);
    clock.advance(25s);
    EXPECT_TRUE(state.isHeldByPeer("T2"));
    heard.clear();
    ask("T2", false);
    ASSERT_TRUE(waitUntil([&] { return !heard.isEmpty(); }));
    EXPECT_EQ(member(member(parseJson(heard.takeLast().toUtf8()).value(), "data"), "granted"),
              false)
        << "a fresh question is no reminder";
    // The renewal at 25 s carries the hold to 55 s. Had the fresh question at 50 s counted as a
    // renewal, the hold would last to 80 s and still stand at 56 s.
    clock.advance(6s);
    EXPECT_FALSE(state.isHeldByPeer("T2"));
}

} // namespace
} // namespace vanu::test
