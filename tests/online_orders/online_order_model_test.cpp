/*
 * Checks how an online order is read from loosely typed JSON and written back, and how the
 * settings, the typed ready times and the relative times are interpreted. The tests share one
 * readable order and change single fields of it, so a refusal can be traced to the field that was
 * changed.
 */
#include "base/relative_time.h"
#include "services/online_orders/online_order.h"
#include "services/online_orders/online_order_prompts.h"
#include "support/base_fixture.h"

namespace vanu::test {
namespace {

Json orderJson()
{
    // The types are mixed on purpose: the line's price is text and the modifier's is a number, and
    // the discount comes under the key dicount.
    return {{"data", Json::array({{{"count", 2},
                                   {"dicount", 10},
                                   {"price", "4"},
                                   {"product_id", "101"},
                                   {"kitchen_note", ""},
                                   {"modifiers", Json::array({{{"count", 1},
                                                               {"price", 0.5},
                                                               {"addOnId", 11},
                                                               {"groupId", 1},
                                                               {"addOnName", "Oat"}}})}}})},
            {"browserId", "b"},
            {"payment_type", "CARD"},
            {"server_secret", "s"},
            {"restaurant_key", "k"},
            {"online_order_id", "W1"},
            {"payment_status", "PAID"},
            {"surcharge", "2.5"},
            {"guest_count", 3},
            {"is_tableside", true}};
}

using OnlineOrderModel = BaseFixture;

TEST_F(OnlineOrderModel, ReadsTheDefaultsAndDropsWhatItShouldNotWrite)
{
    const online::OrderData order = online::OrderData::fromJson(orderJson());
    EXPECT_EQ(order.order_type, "dinein");
    EXPECT_EQ(order.delivery_type, "ASAP");
    // A missing total turns into the text "null", as the missing combo fields do below, and not
    // into an empty string.
    EXPECT_EQ(order.total, "null");
    // Exact equality holds because the test clock does not run on by itself.
    EXPECT_EQ(order.deliver_time, Clock::now());
    const online::OrderDataDatum& line = order.data.at(0);
    EXPECT_EQ(line.product_id, 101);
    EXPECT_DOUBLE_EQ(line.price, 4);
    EXPECT_DOUBLE_EQ(line.discount, 10);
    EXPECT_EQ(line.combo_id, "null");
    EXPECT_EQ(line.comboBatch, "null");

    const Json written = order.toJson();
    // Both keys are in the input and must not be in the output. The discount goes out under its
    // proper key, and a size that was not given is not written at all.
    EXPECT_FALSE(written.contains("guest_count") || written.contains("is_tableside"));
    EXPECT_EQ(written["data"][0]["discount"], 10.0);
    EXPECT_FALSE(written["data"][0].contains("dicount") || written["data"][0].contains("size"));
}

TEST_F(OnlineOrderModel, RefusesWhatItCannotRead)
{
    // The surcharge is refused as the number 2.5, although the shared order has the text "2.5" and
    // is read.
    const std::pair<const char*, Json> cases[] = {
        {"online_order_id", nullptr}, {"surcharge", 2.5},    {"data", "none"},
        {"deliver_time", "tomorrow"}, {"uber_order", "yes"},
    };
    for (const auto& [key, value] : cases) {
        Json order = orderJson();
        order[key] = value;
        EXPECT_THROW((void)online::OrderData::fromJson(order), JsonError) << key;
    }
    Json badProduct = orderJson();
    // Must fail as a whole instead of being read as 12.
    badProduct["data"][0]["product_id"] = "12a";
    EXPECT_THROW((void)online::OrderData::fromJson(badProduct), JsonError);
}

TEST_F(OnlineOrderModel, TheSettingsSwitchesAreOnUnlessZero)
{
    // A switch missing from the settings counts as on, and so does 2; just the zero turns one off.
    const online::Data data = online::Data::fromJson({{"pickup", 0}, {"delivery", 2}});
    EXPECT_FALSE(online::isOn(data.pickup));
    EXPECT_TRUE(online::isOn(data.delivery));
    EXPECT_TRUE(online::isOn(data.online_order_active));
}

TEST_F(OnlineOrderModel, ABareNumberOfMinutesIsAReadyTime)
{
    const QDateTime opened = Clock::now();
    // Text without a usable number still gives a result, one without a time. Empty text gives no
    // result, so a caller can tell the two apart.
    const std::pair<QString, std::optional<QDateTime>> cases[] = {
        {"30 minutes", opened.addSecs(30 * 60)},
        {"25", opened.addSecs(25 * 60)},
        {"soon minutes", std::nullopt},
        {"soon", std::nullopt},
    };
    for (const auto& [typed, expected] : cases) {
        const std::optional<AcceptResult> result = readyTimeFromText(typed, opened);
        ASSERT_TRUE(result) << typed.toStdString();
        EXPECT_EQ(result->time, expected) << typed.toStdString();
    }
    EXPECT_FALSE(readyTimeFromText("", opened));
}

TEST_F(OnlineOrderModel, RelativeTimesReadAsWords)
{
    const QDateTime now = Clock::now();
    // The values lie off the round figures to show the rounding: 80 seconds is still a minute, 70
    // minutes about an hour and 30 hours a day. The sign decides between "from now" and "ago".
    const std::pair<qint64, const char*> cases[] = {
        {30, "a moment from now"},        {80, "a minute from now"},
        {25 * 60, "25 minutes from now"}, {-70 * 60, "about an hour ago"},
        {5 * 3600, "5 hours from now"},   {30 * 3600, "a day from now"},
        {3 * 86400, "3 days from now"},   {400 * 86400LL, "about a year from now"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(relativeTimeText(now.addSecs(seconds), now), text);
}

} // namespace
} // namespace vanu::test
