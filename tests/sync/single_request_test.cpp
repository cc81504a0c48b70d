#include "services/backoffice/network_util.h"
#include "sync/sync_fixture.h"

namespace vanu::test {
namespace {

using sandbox::Fault;
using testing::HasSubstr;
using testing::Not;

/// Collects the log for as long as it lives.
class LogWatch {
public:
    LogWatch() { text.clear(); }
    ~LogWatch() { qInstallMessageHandler(m_previous); }

    static inline std::string text;

private:
    QtMessageHandler m_previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) {
            text += line.toStdString();
        });
};

class SingleRequest : public SyncFixture {};

TEST_F(SingleRequest, ARenewedTokenGoesWithTheNextRequest)
{
    const Json reply = finish(backOffice.reInintToken()).value();
    EXPECT_FALSE(finish(backOffice.getAllTerminals()).value().empty());
    EXPECT_EQ(office.requests().back().headers["authorization"],
              "Bearer " + textOf(reply["data"]).toUtf8());

    answer("GET", "store_token", {{"data", 5}});
    EXPECT_FALSE(finish(backOffice.reInintToken()));
    EXPECT_EQ(Pref::get(prefs::token), textOf(reply["data"]));
}

TEST_F(SingleRequest, TheCounterIsGivenOneSecond)
{
    Task<std::optional<qint64>> prompt = backOffice.getCounterLock();
    ASSERT_TRUE(waitUntil([&] { return prompt.isReady(); }));
    EXPECT_TRUE(finish(std::move(prompt)));

    office.inject({.kind = Fault::Hold});
    Task<std::optional<qint64>> late = backOffice.getCounterLock();
    ASSERT_TRUE(aReplyIsHeld());
    clock.advance(1s);
    ASSERT_TRUE(late.isReady());
    EXPECT_FALSE(finish(std::move(late)));
    EXPECT_EQ(takeCrashReports().size(), 1);
}

TEST_F(SingleRequest, AnUnknownProductIsNothing)
{
    const auto id = office.rows("product")[0]["id"].get<qint64>();
    EXPECT_EQ(finish(backOffice.singleProduct(id)).value().id, id);
    EXPECT_FALSE(finish(backOffice.singleProduct(987654)));
}

TEST_F(SingleRequest, AScannedVoucherCodeCannotChangeTheRequest)
{
    const QString code = "7+7&cus_id=2#/";
    const Json voucher{{"voucher_code", code}, {"value", 20},      {"claimed", 0}, {"cus_id", "5"},
                       {"updated_at", ""},     {"created_at", ""}, {"id", 1}};
    answer("GET", "vouchers/get/code", {{"status", true}, {"data", Json::array({voucher})}});

    EXPECT_EQ(finish(backOffice.getVoucherViaCode(code)).data.at(0).value, 20);
    EXPECT_EQ(office.requests().back().value("voucher_code"), code);
    EXPECT_EQ(office.requests().back().query.queryItems().size(), 1);
}

TEST_F(SingleRequest, FailuresRevealNoTokenBodyOrVoucherCode)
{
    const LogWatch log;
    office.inject({.reply = sandbox::Reply::refusal(422, "Refused")});
    EXPECT_EQ(finish(backOffice.getCustomerData("SECRET")).value()["message"], "Refused");
    EXPECT_THAT([&] { finish(backOffice.getVoucherViaCode("SECRET")); },
                testing::ThrowsMessage<Error>(Not(HasSubstr("SECRET"))));
    office.inject({.reply = sandbox::Reply::refusal(422, "SECRET is spent")});
    finish(backOffice.claimVoucher({{"voucher_code", "SECRET"}}));

    EXPECT_THAT(log.text, HasSubstr("get_customer_aggargate HTTP status 422"));
    EXPECT_THAT(log.text,
                Not(testing::AnyOf(HasSubstr("SECRET"), HasSubstr(sandbox::cafe::token))));
}

TEST_F(SingleRequest, TheKiosksFallbackImagesSurviveAFailure)
{
    answer("GET", "kiosk_images", Json::parse(R"({"data":[{"path":"a.png"}]})"));
    EXPECT_EQ(finish(backOffice.kioskImages()).value().data.at(0).path, "a.png");

    answer("GET", "kiosk_images", "Maintenance");
    EXPECT_FALSE(finish(backOffice.kioskImages()));
    EXPECT_TRUE(Pref::get(prefs::kioskImages).contains("a.png"));
}

TEST_F(SingleRequest, DeleteSendsNoBearerToken)
{
    finish(NetworkUtil::deleteRequest(Config::endPoint() + "picture/3", Json::object()));
    const sandbox::Request request = office.requests().back();
    EXPECT_EQ(request.method, "DELETE");
    EXPECT_EQ(request.headers["auth"], "token");
    EXPECT_FALSE(request.headers.contains("authorization"));
}

} // namespace
} // namespace vanu::test
