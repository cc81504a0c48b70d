/*
 * Paid tickets are stored at chosen moments and exported for a range of days, and the tests then
 * check the outcome's type and the text in the file. The payment time decides which day a ticket
 * belongs to. The last test feeds the text format directly, without a store.
 */
#include "services/export/ticket_export.h"
#include "support/data_fixture.h"

#include <QFile>

namespace vanu::test {
namespace {

class TicketExport : public DataFixture {
protected:
    // Every line gets the rate 1.5, so counting that text in the file counts the exported lines.
    void addPaid(const QString& id, const QDateTime& paidAt, int lines)
    {
        TicketsObject ticket;
        ticket.ticketId = id;
        ticket.ticketStatus = "PAID";
        ticket.ticketType = "takeout";
        ticket.payAt = paidAt.toMSecsSinceEpoch();
        db.tickets().addTicket(ticket);
        std::vector<OrderModel> orders;
        for (int line = 1; line <= lines; ++line) {
            OrderModel order;
            order.count = 1;
            order.tempRate = 1.5;
            order.menu.id = line;
            order.menu.name = QString("Item %1").arg(line);
            orders.push_back(order);
        }
        db.lines().createOrders(orders, {.ticketId = id});
    }

    // A failed open is recorded but does not stop the test, which then goes on with empty text.
    static QString read(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll());
    }

    const QDate today = Clock::now().date();
};

// Both ends of the day are probed: midnight itself is in, the next midnight is out. The lines add
// up to 7 + 1 = 8.
TEST_F(TicketExport, WritesEveryLineOfTheWholeDaysTickets)
{
    addPaid("early", today.startOfDay(), 7);
    addPaid("late", QDateTime(today, QTime(23, 59, 59)), 1);
    addPaid("tomorrow", today.addDays(1).startOfDay(), 1);

    const ExportOutcome outcome = exportTickets(db, today, today, folder.path());
    const auto* written = std::get_if<ExportWritten>(&outcome);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->tickets, 2);
    const QString text = read(written->path);
    EXPECT_EQ(text.count("tempRate: 1.5"), 8) << "Every line of both tickets";
    EXPECT_FALSE(text.contains("..."));
    EXPECT_TRUE(text.startsWith("{")) << qPrintable(text.left(80));
    EXPECT_TRUE(text.contains("ticket_id: early")) << "Texts are written bare";
    EXPECT_TRUE(text.contains("}Orders({"));
    EXPECT_FALSE(text.contains("tomorrow"));
    EXPECT_FALSE(text.contains('\n'));
}

TEST_F(TicketExport, AnEmptyPeriodWritesNoFile)
{
    addPaid("yesterday", today.addDays(-1).startOfDay(), 2);
    EXPECT_TRUE(
        std::holds_alternative<NothingToExport>(exportTickets(db, today, today, folder.path())));
    EXPECT_TRUE(QDir(folder.path()).entryList({"*.txt"}).isEmpty());

    // Yesterday is included so that there is something to write, which leaves the missing folder
    // as the cause of failure.
    const ExportOutcome failed =
        exportTickets(db, today.addDays(-1), today, folder.filePath("missing"));
    EXPECT_TRUE(std::holds_alternative<ExportFailed>(failed));
}

// Whole doubles keep their decimal, so 12.0 does not turn into 12, while the integer 3 gains none.
TEST(MapText, WritesRecordsAsTheExportReads)
{
    const Json record = Json::parse(R"({"a": "text", "b": null, "c": 3, "d": 12.0, "e": 12.5,
                                        "f": true, "g": {"h": [1, "x"]}})");
    EXPECT_EQ(mapText(record),
              "{a: text, b: null, c: 3, d: 12.0, e: 12.5, f: true, g: {h: [1, x]}}");
}

} // namespace
} // namespace vanu::test
