#include "services/links/event_controller.h"
#include "services/tables/booking.h"
#include "tables_fixture.h"

namespace vanu::test {
namespace {

using testing::HasSubstr;

class Bookings : public TablesFixture {
protected:
    Bookings() { openTill(); }

    QString statusOf(const QString& id)
    {
        return textOf(shop.backOffice().find("bookings", "reservation_id", id)["status"]);
    }

    void announce(const QString& id, const QString& notes)
    {
        const Json details{{"person", 4},          {"date", "2026-03-10"},
                           {"time", "13:00"},      {"comments", notes},
                           {"name", "Hana Kim"},   {"email", "hana@example.com"},
                           {"phone", "0215550201"}};
        ASSERT_TRUE(runUntil([] { return Registry::find<EventController>().isConnected(); }));
        shop.eventServer().send("207_11TABLE_RESERVED", {{"reserve_id", id}, {"data", details}});
        ASSERT_TRUE(screen.shows("Number of people"));
    }

    std::string printout()
    {
        EXPECT_TRUE(runUntil([&] { return !shop.receiptPrinter().printouts().isEmpty(); }));
        return shop.receiptPrinter().printouts().join('\n').simplified().toStdString();
    }
};

TEST_F(Bookings, AreAcceptedAndRejectedFromTheCalendar)
{
    screen.tap("More");
    screen.tap("Table Bookings");
    ASSERT_TRUE(screen.shows("March 2026"));
    screen.pictureAtEverySize("bookings");
    screen.resize(1080, 1920);
    EXPECT_LT(screen.placeOf("Pending").y() - screen.placeOf("2026-04-11").y(), 350)
        << "the calendar takes the height of a portrait screen";
    screen.resize(1366, 768);
    screen.tap("2026-03-10");
    ASSERT_TRUE(screen.shows("13 Hours"));
    screen.pictureAtEverySize("bookings-day");
    screen.tap("Print");
    EXPECT_THAT(printout(), HasSubstr("On : 2026-03-10 @ : 13:00:00 For 4 people Hana Kim"));

    shop.backOffice().takeDown();
    screen.tap("Accept");
    EXPECT_TRUE(screen.shows("Something went wrong"));
    screen.tap("Close");
    shop.backOffice().bringUp();
    screen.tap("Accept");
    EXPECT_TRUE(screen.shows("No bookings on this day"));
    EXPECT_EQ(statusOf("R-1001"), "ACCEPT");

    screen.tap("Back");
    screen.tap("Accepted");
    screen.tap("2026-03-10");
    EXPECT_FALSE(screen.offers("Accept"));
    screen.tap("Reject", "Booking of David Chen");
    EXPECT_TRUE(runUntil([&] { return screen.has("Hana Kim") && !screen.has("David Chen"); }));
    EXPECT_EQ(statusOf("R-1004"), "REJECT");

    screen.tap("Back");
    for (int month = 0; month < 21; ++month)
        screen.tap("Next month");
    EXPECT_TRUE(screen.offers("2027-12-31"));
    EXPECT_FALSE(screen.offers("2028-01-01"));
    EXPECT_FALSE(screen.offers("Next month"));
}

TEST_F(Bookings, AlertPrintsOnlyWhatTheBackOfficeHasAccepted)
{
    announce("R-1001", "<b>Window</b> seat\x1b"
                       "p\x01\x19\x19");
    EXPECT_TRUE(speaker.playing);
    EXPECT_TRUE(screen.has("<b>Window</b>"));

    shop.backOffice().inject({.kind = sandbox::Fault::Fail, .path = "acceptOrRejectTableBooking"});
    screen.tap("Accept");
    EXPECT_TRUE(screen.shows("Something went wrong"));
    screen.tap("Close");
    clock.advance(3s);
    EXPECT_TRUE(shop.receiptPrinter().printouts().isEmpty());

    shop.backOffice().heal();
    screen.tap("Accept");
    EXPECT_THAT(printout(), HasSubstr("For 4 people Hana Kim hana@example.com 0215550201"));
    EXPECT_EQ(shop.receiptPrinter().drawerKicks(), 0);
    EXPECT_EQ(statusOf("R-1001"), "ACCEPT");

    announce("R-1002", "A high chair, please");
    screen.picture("booking-alert");
    screen.tapOutside();
    EXPECT_TRUE(screen.shows("Table 1"));
    EXPECT_EQ(statusOf("R-1002"), "PENDING");

    announce("R-1002", {});
    screen.tap("Decline");
    EXPECT_TRUE(screen.shows("Table 1"));
    EXPECT_EQ(statusOf("R-1002"), "REJECT");
}

TEST(BookingHours, KeepTheirOrderWithUnreadableTimesLast)
{
    std::vector<Booking> bookings;
    for (const char* time : {"18:00:00", "soon", "12:30:00", "18:30:00", "09:00:00", ""})
        bookings.push_back({.time = time});
    std::vector<std::pair<std::optional<int>, std::size_t>> groups;
    for (const BookingHour& group : groupByHour(bookings))
        groups.emplace_back(group.hour, group.bookings.size());
    EXPECT_EQ(groups, (decltype(groups){{18, 2}, {12, 1}, {9, 1}, {std::nullopt, 2}}));
}

} // namespace
} // namespace vanu::test
