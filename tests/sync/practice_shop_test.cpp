#include "protocol/http/http_client.h"
#include "sandbox/port.h"
#include "sandbox/practice_shop.h"
#include "support/base_fixture.h"

#include <QFile>
#include <QTcpServer>

namespace vanu::test {
namespace {

using namespace sandbox;
using testing::HasSubstr;
using testing::Not;

class PracticeShopTest : public BaseFixture {
protected:
    PracticeShopTest() { start(); }

    void start(int products = 0)
    {
        shop.reset();
        shop.emplace(ShopOptions{.directory = folder.path(), .products = products});
    }

    BackOffice& office() { return shop->backOffice(); }

    Task<HttpResponse> send(const QString& path, const Json& body = {})
    {
        return HttpClient::send({.method = body.is_null() ? "GET" : "POST",
                                 .url = office().url("/public/api/" + path),
                                 .headers = {{"Authorization", "Bearer " + token},
                                             {"content-type", "application/json"}},
                                 .body = body.is_null() ? QByteArray() : jsonBytes(body)});
    }

    /// The clock stands still meanwhile.
    static HttpResponse outcome(Task<HttpResponse> request)
    {
        EXPECT_TRUE(waitUntil([&] { return request.isReady(); }));
        return finish(std::move(request));
    }

    Json ask(const QString& path, const Json& body = {})
    {
        return parseJson(outcome(send(path, body)).body).value_or(Json());
    }

    QString stamp() { return textOf(ask("staff")["lastUpdatedTime"]); }

    static Json sales(int count)
    {
        Json tickets = Json::array();
        for (int number = 0; number < count; ++number) {
            tickets.push_back({{"ticket_id", QString("T%1").arg(number)},
                               {"trans_id", QString("X%1").arg(number)},
                               {"edited_terminal", cafe::frontCounterId},
                               {"is_sync", 0}});
        }
        return {{"data", tickets}};
    }

    std::optional<PracticeShop> shop;
    QByteArray token = cafe::token;
};

TEST_F(PracticeShopTest, OnlyTheLoginGivesAWayIn)
{
    token = "guessed";
    EXPECT_EQ(outcome(send("product")).status, 401);
    EXPECT_EQ(ask("login", {{"email", cafe::email}, {"password", "wrong"}})["status"], false);

    Json reply = ask("login", {{"email", cafe::email}, {"password", cafe::password}});
    EXPECT_EQ(reply["data"]["id"], cafe::accountId);
    token = textOf(reply["token"]).toUtf8();
    EXPECT_EQ(ask("getallterminal", {{"data", ""}})["data"][0]["id"], cafe::frontCounterId);

    QFile log(folder.filePath("requests.jsonl"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_THAT(log.readAll().toStdString(),
                testing::AllOf(HasSubstr("getallterminal"), Not(HasSubstr(cafe::password)),
                               Not(HasSubstr(token.toStdString()))));
}

TEST_F(PracticeShopTest, SendsOnlyWhatChangedSinceAStamp)
{
    const QString since = "?timestamp=" + stamp();
    EXPECT_EQ(ask("product" + since)["data"].size(), 0);

    office().put("product", {{"id", 102}, {"sale_price", 5.0}});
    Json changed = ask("product" + since)["data"];
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0]["name"], "Long Black");
    EXPECT_EQ(changed[0]["sale_price"], 5.0);
}

TEST_F(PracticeShopTest, PassesSalesToOtherTerminalsOnceAndKeepsThemOverARestart)
{
    const QString since = "all_down_sync?ticket_timestamp=" + stamp();
    EXPECT_EQ(ask("ticket", sales(3000))["trans_ids"].size(), 3000);
    EXPECT_EQ(ask("ticket", sales(1))["trans_ids"], Json::array({"X0"}));
    const Json addresses = shop->deployment();

    start(500);
    EXPECT_EQ(shop->deployment(), addresses);
    EXPECT_EQ(office().count("product"), 500);
    EXPECT_EQ(ask(since + "&terminal_id=11")["tickets"].size(), 0);
    Json received = ask(since + "&terminal_id=12")["tickets"];
    EXPECT_EQ(received.size(), 3000);
    EXPECT_EQ(received[0]["is_sync"], 1);
}

TEST_F(PracticeShopTest, StampsARowAnewWhenItsPortWasTaken)
{
    office().put("printer", {{"id", 2}, {"terminalId", 11}, {"header", "Pass"}});
    const QString since = "printer?terminalId=11&timestamp=" + stamp();
    const quint16 earlier = shop->port("kitchenPrinter").number();
    shop.reset();
    QTcpServer squatter;
    ASSERT_TRUE(squatter.listen(QHostAddress::LocalHost, earlier));

    start();
    Json changed = ask(since)["data"];
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(textOf(changed[0]["portNum"]).toInt(), shop->port("kitchenPrinter").number());
    EXPECT_EQ(changed[0]["header"], "Pass");
}

// Test processes reserve their ports side by side: none may be given a number another holds.
TEST_F(PracticeShopTest, AReservedPortIsNotGivenTwiceEvenWhenClosedAgain)
{
    Port first;
    EXPECT_NE(Port(first.number()).number(), first.number());
    first.open();
    first.close();
    EXPECT_NE(Port(first.number()).number(), first.number());

    QTcpServer listener; // as a till takes it
    EXPECT_TRUE(listener.listen(QHostAddress::LocalHost, first.number()));
}

TEST_F(PracticeShopTest, AChangedPreferenceSurvivesTheTerminalsOlderCopy)
{
    Json first = ask("pref?timestamp=0&terminalId=11");
    Json held = first["data"]["prefdata"];
    held["DARK_THEME"] = false;

    office().setPreference("FAST_CASH", false);
    ask("pref", {{"prefdata", held}, {"terminal_id", "11"}});

    Json next = ask("pref?terminalId=11&timestamp=" + textOf(first["lastUpdatedTime"]));
    EXPECT_EQ(next["data"]["prefdata"], Json({{"FAST_CASH", false}}));
    held["FAST_CASH"] = false;
    EXPECT_EQ(ask("pref?timestamp=0&terminalId=11")["data"]["prefdata"], held);
    EXPECT_FALSE(office().preferences(cafe::secondTerminalId).contains("DARK_THEME"));
}

TEST_F(PracticeShopTest, SetsUpItsTerminalsToHearEachOtherOnLoopbackOnly)
{
    EXPECT_EQ(shop->deployment()["relayBindAddress"], "127.0.0.1");

    shop.reset();
    shop.emplace(
        ShopOptions{.directory = folder.path(),
                    .relayAddresses = {{"Front counter", "127.0.1.1"}, {"Kitchen", "127.0.1.2"}}});
    const Json kitchen = office().find("terminal", "name", "Kitchen");
    ASSERT_FALSE(kitchen.is_null()) << "the shop adds the terminal it links";
    const Json prefs =
        ask("pref?timestamp=0&terminalId=" + textOf(kitchen["id"]))["data"]["prefdata"];
    EXPECT_EQ(prefs["LOCAL_SYNC"], true);
    EXPECT_EQ(prefs["SUB_IPS_NEW"], R"([{"ip":"127.0.1.1","name":"Front counter"}])");
    EXPECT_EQ(office().preferences(cafe::frontCounterId)["SUB_IPS_NEW"],
              R"([{"ip":"127.0.1.2","name":"Kitchen"}])");
    EXPECT_FALSE(office().preferences(cafe::secondTerminalId).contains("LOCAL_SYNC"));
}

TEST_F(PracticeShopTest, MisbehavesToOrder)
{
    office().inject({.kind = Fault::Fail, .path = "ticket", .times = 1});
    EXPECT_EQ(outcome(send("ticket", sales(1))).status, 500);
    office().inject({.kind = Fault::Garble});
    EXPECT_EQ(ask("ticket", sales(1)), nullptr);
    office().takeDown();
    EXPECT_EQ(outcome(send("ticket", sales(1))).status, 0);
    EXPECT_EQ(office().count("ticket"), 0);

    office().bringUp();
    office().inject({.kind = Fault::Drop});
    EXPECT_EQ(outcome(send("ticket", sales(1))).status, 0);
    EXPECT_EQ(office().count("ticket"), 1);

    office().inject({.kind = Fault::Hold});
    Task<HttpResponse> held = send("ticket", sales(2));
    ASSERT_TRUE(waitUntil([&] { return office().heldReplies() == 1; }));
    EXPECT_EQ(office().count("ticket"), 2);
    office().heal();
    EXPECT_EQ(outcome(std::move(held)).status, 200);
}

TEST_F(PracticeShopTest, KeepsBookingsAroundTodayAndTheirDecisions)
{
    Json booking = ask("getTableBookings?status=PENDING")["data"][1];
    EXPECT_EQ(booking["reservation_date"], "2026-03-11");

    booking["status"] = "REJECT";
    ask("acceptOrRejectTableBooking", booking);
    EXPECT_THAT(ask("getTableBookings?status=REJECT")["data"], testing::Contains(booking));
}

} // namespace
} // namespace vanu::test
