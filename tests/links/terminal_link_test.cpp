/*
 * Tests the framed TCP link between terminals, first the text of a frame and its reassembly, then
 * two messengers on different loopback addresses, so that a recorded sender tells them apart. Raw
 * sockets feed the listener partial and broken frames, a counting peer shows how many connections
 * the sender opens, and the test clock drives the limits on frames, idle connections and calls.
 * After trouble, expectServed checks that a good frame still reaches the registered command.
 */
#include "links/counting_peer.h"
#include "protocol/terminal_link/host_scanner.h"
#include "protocol/terminal_link/link_messenger.h"
#include "protocol/terminal_link/tcp.h"
#include "sandbox/port.h"
#include "support/base_fixture.h"
#include "support/log_capture.h"

#include <QTcpSocket>

namespace vanu::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(LinkFrame, CountsBytesAndSurvivesACutAnywhere)
{
    // The second number is the header's size: 21 bytes for the command line and 12 for the size
    // line, newlines included, make 33. The first counts what follows its own line: 3 bytes for
    // "33" and its newline, 33 for the header and 7 for the body make 43.
    EXPECT_EQ(Message::fromBody(R"({"a":1})").frame(),
              "43\n33\nCOMMAND=MY_COMMAND_L\nBODY_SIZE=7\n{\"a\":1}");

    // Characters of two and three bytes make a count of characters differ from a count of bytes,
    // and let some of the cuts fall inside a character.
    const QString body = "{\"name\":\"Zoé\n寿司\"}";
    const QByteArray frame = Message::fromBody(body).frame();
    for (qsizetype cut = 0; cut < frame.size(); ++cut) {
        PendingFrame pending;
        ASSERT_FALSE(pending.append(frame.first(cut))) << cut;
        // The rest of one frame and the whole of the next go in together. One append gives back
        // one message, and the second stays pending until the empty append asks for it.
        const std::optional<Message> message = pending.append(frame.sliced(cut) + frame);
        ASSERT_TRUE(message) << cut;
        EXPECT_EQ(message->body, body);
        EXPECT_EQ(message->header.command, "MY_COMMAND_L");
        EXPECT_EQ(pending.append({}).value().body, body) << "the next frame follows";
        EXPECT_FALSE(pending.hasBegun());
    }
}

TEST(LinkFrame, ToleratesMissingHeaderLinesAndWrongSizes)
{
    // The leading number is the header's size here: COMMAND=X and its newline are 10 bytes.
    // Without a body size the body is empty, a size of 99 gives the four bytes there are, and a
    // header size past the end still finds the command.
    EXPECT_EQ(Message::parse("10\nCOMMAND=X\nbody").body, "");
    EXPECT_EQ(Message::parse("13\nBODY_SIZE=99\nbody").body, "body");
    EXPECT_EQ(Message::parse("99\nCOMMAND=X\nBODY_SIZE=4\n").header.command, "X");
}

class RecordingCommand : public Command {
public:
    QStringList runs;

    QString name() const override { return relayCommandName; }
    Task<> execute(QByteArray body, QString sender) override
    {
        runs << sender + ' ' + body;
        co_return;
    }
};

class TerminalLink : public BaseFixture {
protected:
    TerminalLink() { listener.commands().registerCommand(command); }

    std::unique_ptr<QTcpSocket> write(const QByteArray& bytes) const
    {
        // The Tcp is a temporary and is gone before this returns, while the socket lives on with
        // the caller.
        auto socket = finish(Tcp().connect(point, 1h));
        socket->write(bytes);
        return socket;
    }

    static bool getsClosed(const QTcpSocket& socket)
    {
        return waitUntil([&] { return socket.state() == QAbstractSocket::UnconnectedState; });
    }

    void expectServed()
    {
        finish(sender.send(point, Message::fromBody("good")));
        ASSERT_TRUE(waitUntil([&] { return !command.runs.isEmpty(); }));
        EXPECT_THAT(command.runs, ElementsAre("127.0.0.2 good"));
    }

    // The listener uses the command and the counter, so both are declared before it and outlive
    // it. The endpoint comes last because its initialiser starts the listening and keeps the port
    // that listen returns.
    RecordingCommand command;
    int deliveries = 0;
    LinkMessenger listener{std::make_unique<Tcp>()};
    LinkMessenger sender{std::make_unique<Tcp>("127.0.0.2")};
    const LinkEndpoint point{"127.0.0.1",
                             listener.listen({"127.0.0.1"}, [this](auto&) { ++deliveries; })};
};

TEST_F(TerminalLink, ReassemblesInterleavedFramesOnConnectionsThatStayOpen)
{
    const QByteArray frame = Message::fromBody("slow").frame();
    const auto slow = write(frame.first(1));
    // A complete frame for a command that is not registered counts as a delivery but runs nothing,
    // as the exact list in expectServed confirms.
    const auto unknown = write("12\n9\nCOMMAND=X\n");
    ASSERT_TRUE(waitUntil([&] { return deliveries == 1; }));
    expectServed();

    // The rest of one frame, and the next, in one read.
    slow->write(frame.sliced(1) + Message::fromBody("next").frame());
    ASSERT_TRUE(waitUntil([&] { return command.runs.size() == 3; }));
    EXPECT_THAT(command.runs.sliced(1), ElementsAre("127.0.0.1 slow", "127.0.0.1 next"));
    EXPECT_EQ(unknown->state(), QAbstractSocket::ConnectedState);
    clock.advance(Tcp::frameLimit);
    EXPECT_TRUE(getsClosed(*unknown)) << "a connection that carries nothing is let go";
}

TEST_F(TerminalLink, FramesToAPeerFollowOneAnotherOnOneConnectionWhileTheyKeepComing)
{
    CountingPeer peer;
    std::vector<Task<qsizetype>> atOnce;
    QStringList sent;
    // The sends are started before the first is waited for, so a sender that opened a connection
    // per frame would show up in the peer's count.
    for (int number = 0; number < 50; ++number) {
        sent << QString::number(number);
        atOnce.push_back(sender.send(peer.point(), Message::fromBody(sent.last())));
    }
    for (Task<qsizetype>& sending : atOnce)
        finish(std::move(sending));
    finish(sender.send(peer.point(), Message::fromBody("after")));
    ASSERT_TRUE(waitUntil([&] { return peer.bodies.size() == 51; }));
    EXPECT_EQ(peer.bodies.first(50), sent) << "in the order sent";
    EXPECT_EQ(peer.connections, 1);

    // Once idle it is closed; the next frame opens another.
    clock.advance(Tcp::idleLimit);
    finish(sender.send(peer.point(), Message::fromBody("later")));
    ASSERT_TRUE(waitUntil([&] { return peer.bodies.size() == 52; }));
    EXPECT_EQ(peer.connections, 2);

    // A peer that closes it, as one that restarts, is called again.
    for (const auto& [socket, frame] : peer.frames)
        socket->close();
    // Lets the sender notice the closing first; otherwise the next frame could go into a
    // connection that is already dead.
    settle();
    finish(sender.send(peer.point(), Message::fromBody("again")));
    ASSERT_TRUE(waitUntil([&] { return peer.bodies.contains("again"); }));
    EXPECT_EQ(peer.connections, 3);
}

TEST_F(TerminalLink, DropsBadFramesWithALineInTheLogAndServesTheNext)
{
    const LogCapture log;
    // The last two have correct lengths, so the complaint is about the part meant: "12" with its
    // newline is 3 bytes and the header 12, which makes 15. One byte more, the first half of a
    // two-byte character, makes 16.
    const std::pair<QByteArray, const char*> cases[] = {
        {"GET / HTTP/1.1\r\n", "length"},          {"-5\n", "length"},
        {QByteArray(50, '1'), "length"},           {"999999999\n", "too large"},
        {"4\nnone", "Could not find body size."},  {"2\n33", "no header"},
        {"15\n12\nBODY_SIZE=x\n", "not a number"}, {"16\n12\nBODY_SIZE=1\n\xC3", "UTF-8"},
    };
    for (const auto& [bytes, complaint] : cases) {
        ASSERT_TRUE(getsClosed(*write(bytes))) << bytes.constData();
        EXPECT_TRUE(log.contains(complaint)) << complaint;
    }
    // Anyone on the network could send these, and rotate the real reports out of their file.
    EXPECT_THAT(takeCrashReports(), IsEmpty());
    expectServed();
    // The one delivery is the good frame from expectServed, so no bad frame got as far as the
    // callback.
    EXPECT_EQ(deliveries, 1);
}

TEST_F(TerminalLink, BoundsUnfinishedFramesInNumberAndTime)
{
    std::vector<std::unique_ptr<QTcpSocket>> stalled;
    // Ends with one connection more than the limit. The extra one costs the oldest its place,
    // while the newest stays until its time is up.
    while (stalled.size() <= Tcp::mostPendingFrames)
        stalled.push_back(write("500\n33\n"));
    EXPECT_TRUE(getsClosed(*stalled.front()));
    expectServed();

    EXPECT_EQ(stalled.back()->state(), QAbstractSocket::ConnectedState);
    clock.advance(Tcp::frameLimit);
    EXPECT_TRUE(getsClosed(*stalled.back()));
}

TEST_F(TerminalLink, FailsOnATakenPortAndOnPeersThatCannotBeReached)
{
    // The endpoint is the one the listener already holds, so it cannot be bound a second time.
    EXPECT_THROW(sender.listen(point), Error);

    const sandbox::Port closed;
    for (const char* address : {"127.0.0.1", "", "kitchen"})
        EXPECT_THROW(finish(sender.send({address, closed.number()}, {})), Error) << address;
}

TEST_F(TerminalLink, GivesUpOnASilentPeerAfterFiveSeconds)
{
    // Once its backlog is full, a listener that accepts nothing leaves callers unanswered.
    QTcpServer silent;
    silent.setListenBacklogSize(0);
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    silent.pauseAccepting();
    const LinkEndpoint peer{"127.0.0.1", silent.serverPort()};
    // Takes up the place in the backlog, and has to stay alive or the next caller would get
    // through.
    const auto queued = finish(Tcp().connect(peer, 1h));

    Task<qsizetype> sending = sender.send(peer, {});
    clock.advance(4999ms);
    EXPECT_FALSE(sending.isReady());
    clock.advance(1ms);
    ASSERT_TRUE(sending.isReady());
    EXPECT_THROW(finish(std::move(sending)), Error);
}

TEST_F(TerminalLink, ScanFindsTheOtherListenersUpToHost233)
{
    // A list leaves its elements in place as it grows, where a vector would have to move
    // transports that are already listening.
    std::list<Tcp> peers;
    for (const char* address : {"127.0.0.233", "127.0.0.9", "127.0.0.234"})
        peers.emplace_back().listen({address, point.port}, {});
    // Host 234 listens too but lies past the end of the scan, and the scanning terminal leaves
    // itself out. The result is in ascending order although 233 was started first.
    EXPECT_THAT(finish(scanForPeers(point)), ElementsAre("127.0.0.9", "127.0.0.233"));
    EXPECT_THAT(finish(scanForPeers({"", point.port})), testing::IsEmpty());
}

} // namespace
} // namespace vanu::test
