/*
 * Runs the Socket.IO client against two servers: the sandbox's event server, which can send raw
 * packets, stop pinging and go down, and a Python process as an independent peer. Handlers in the
 * fixture collect the answers and the reasons for lost connections. The tests wait on real
 * sockets, while time-outs and reconnection delays pass on the test clock.
 */
#include "protocol/socketio/socket_io_client.h"
#include "sandbox/event_server.h"
#include "support/base_fixture.h"
#include "support/paths.h"

#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>

namespace vanu::test {
namespace {

using testing::ElementsAre;

class SocketIo : public BaseFixture {
protected:
    SocketIo()
    {
        client.on("answer", [this](const Json& payload) { answers.push_back(payload); });
        QObject::connect(&client, &SocketIoClient::disconnected,
                         [this](const QString& reason) { losses << reason; });
    }

    void connectToShop()
    {
        client.connectTo(ports["eventServer"].url());
        // A failed ASSERT leaves just this helper, and the calling test goes on.
        ASSERT_TRUE(waitUntil([&] { return client.isConnected(); }));
    }

    // Needs an empty list of answers on entry, because it compares the whole list with the one
    // answer it sends.
    void expectServed()
    {
        ASSERT_TRUE(runUntil([&] { return client.isConnected(); }));
        server.send("answer", "good");
        ASSERT_TRUE(waitUntil([&] { return !answers.empty(); }));
        EXPECT_THAT(answers, ElementsAre(Json("good")));
    }

    // The order of these members matters. The server needs the port book, and the client comes
    // last so that it is destroyed first, while the lists its handlers append to still exist.
    sandbox::PortBook ports{folder.filePath("ports.json")};
    sandbox::EventServer server{ports};
    std::vector<Json> answers;
    QStringList losses;
    SocketIoClient client{{}};
};

class PythonServer {
public:
    explicit PythonServer(quint16 port)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start("/usr/bin/python3",
                        {sourcePath("tests/links/socket_io_server.py"), QString::number(port)});
        // A line on standard output is the sign that the server is ready. The channel mode above
        // keeps that output readable here and passes the child's errors on to the test's own.
        EXPECT_TRUE(waitUntil([&] { return m_process.canReadLine(); }));
    }
    ~PythonServer()
    {
        m_process.kill();
        // Waiting for the end of the process frees its port before a second server is started on
        // the same number.
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
};

TEST_F(SocketIo, TalksToAnIndependentServerAndFindsItAgainAfterARestart)
{
    const sandbox::Port reserved;
    std::optional<PythonServer> python(std::in_place, reserved.number());
    client.connectTo(reserved.url());
    ASSERT_TRUE(waitUntil([&] { return client.isConnected(); }));

    const Json question{{"name", "Crème brûlée"}, {"price", 20.0}};
    Task<bool> asked = client.emitWithAcknowledgement("ask", question);
    // The acknowledgement and the answer are separate packets, so both are waited for, in
    // whichever order they come.
    ASSERT_TRUE(waitUntil([&] { return asked.isReady() && !answers.empty(); }));
    EXPECT_TRUE(finish(std::move(asked)));
    // The price must come back as 20.0 and not as 20, and the accents must survive both
    // directions.
    EXPECT_EQ(jsonText(answers[0]), R"({"asked":{"name":"Crème brûlée","price":20.0}})");

    python.reset();
    ASSERT_TRUE(waitUntil([&] { return !client.isConnected(); }));
    EXPECT_FALSE(client.emitEvent("ask", "lost"));

    python.emplace(reserved.number());
    // The new server is up before the clock moves, because the advance is what lets the client try
    // again.
    clock.advance(100ms);
    ASSERT_TRUE(waitUntil([&] { return client.isConnected(); }));
    EXPECT_TRUE(client.emitEvent("ask", "again"));
    ASSERT_TRUE(waitUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(member(answers[1], "asked"), "again");
}

TEST_F(SocketIo, DropsMalformedPacketsAndKeepsTheConnection)
{
    connectToShop();
    // None of these may reach the handler or end the connection. The leading 4 marks a message,
    // and the digit after it an event (2), an acknowledgement (3) or a binary event (5). The run
    // of nines fits no 64-bit number, no emit is waiting for acknowledgement 7, and the last
    // packet nests 100'000 arrays deep.
    const QStringList packets{"",
                              "9",
                              "42",
                              "42[]",
                              "42{}",
                              "42[null]",
                              R"(42["answer")",
                              R"(42/other,["answer",1])",
                              R"(451-["answer",{"_placeholder":true,"num":0}])",
                              "43[]",
                              "4399999999999999999999999[]",
                              "437[]",
                              "42" + QString(100'000, '[')};
    for (const QString& packet : packets)
        server.sendRaw(packet);
    expectServed();
    EXPECT_THAT(losses, testing::IsEmpty());
}

TEST_F(SocketIo, RefusesAnOversizedPacketAndReconnects)
{
    connectToShop();
    // The filler alone is as long as the limit, so the event's name and the brackets around it
    // push the packet over.
    server.sendRaw(R"(42["answer",")" + QString(SocketIoClient::largestMessage, 'x') + "\"]");
    ASSERT_TRUE(waitUntil([&] { return !losses.isEmpty(); }));
    expectServed();
}

TEST_F(SocketIo, StaysWhilePingedAndLeavesASilentServer)
{
    connectToShop();
    // Four rounds of 25 seconds make 100, well past the 45 seconds of silence that end the
    // connection below, so it must be the pings that keep it. The answer travels behind an earlier
    // ping on the same connection; once it is in, the ping has arrived too.
    for (std::size_t round = 1; round <= 4; ++round) {
        clock.advance(25s);
        server.send("answer", "after the ping");
        ASSERT_TRUE(waitUntil([&] { return answers.size() == round; }));
    }
    answers.clear();
    EXPECT_THAT(losses, testing::IsEmpty());

    server.stopPinging();
    clock.advance(45s);
    EXPECT_THAT(losses, ElementsAre("ping timeout"));
    expectServed();
}

TEST_F(SocketIo, RetriesARefusedUpgradeAfterTheReconnectionDelay)
{
    QTcpServer proxy;
    ASSERT_TRUE(proxy.listen(QHostAddress::LocalHost));
    int tries = 0;
    QObject::connect(&proxy, &QTcpServer::pendingConnectionAvailable, [&] {
        QTcpSocket* socket = proxy.nextPendingConnection();
        // The socket is captured by value because the local pointer is gone by the time data
        // arrives.
        QObject::connect(socket, &QTcpSocket::readyRead, [&tries, socket] {
            if (socket->readAll().contains("\r\n\r\n")) {
                ++tries;
                socket->write("HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n");
            }
        });
    });
    int failures = 0;
    QObject::connect(&client, &SocketIoClient::connectError, [&] { ++failures; });

    client.connectTo(QUrl(QString("http://127.0.0.1:%1").arg(proxy.serverPort())));
    // The first failure comes without moving the clock, and the second needs the 100 ms. The
    // proxy's own count shows one request behind each failure.
    ASSERT_TRUE(waitUntil([&] { return failures == 1; }));
    EXPECT_EQ(tries, 1);
    clock.advance(100ms);
    ASSERT_TRUE(waitUntil([&] { return failures == 2; }));
    EXPECT_EQ(tries, 2);
    EXPECT_FALSE(client.isConnected());
}

TEST_F(SocketIo, GivesUpAfterTenAttemptsUntilAskedAgain)
{
    int failures = 0;
    QObject::connect(&client, &SocketIoClient::connectError, [&] { ++failures; });
    connectToShop();
    Task<bool> unanswered = client.emitWithAcknowledgement("ask", 1);
    server.takeDown();
    // An acknowledgement still open when the server goes down has to end as false instead of
    // leaving its caller waiting.
    EXPECT_FALSE(finish(std::move(unanswered)));
    ASSERT_TRUE(runUntil([&] { return failures == 10; }));

    server.bringUp();
    // The server is up again, so one more attempt in these ten seconds could succeed. Staying
    // disconnected shows that the client has stopped trying until connectTo is called.
    clock.advance(10s);
    EXPECT_FALSE(client.isConnected());
    connectToShop();
}

} // namespace
} // namespace vanu::test
