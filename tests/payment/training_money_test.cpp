// Training money on a real ticket: once the training data is wiped, the ticket is what its real
// records make of it, on this till and on the other.
#include "customers/two_tills.h"

namespace vanu::test {
namespace {

struct TrainingRow {
    const char* name;
    /// Cash taken for real before training, and then paid in training.
    QString realCash;
    QString trained;
    const char* status;
    qint64 due;
};

const TrainingRow trainingRows[] = {
    {"PaidInTraining", "", "32.40", ticketStatuses::unpaid, 3240},
    {"PartPaidForRealTheRestInTraining", "10.00", "22.40", ticketStatuses::unpaid, 2240},
};

class TrainingMoney : public TwoTills, public testing::WithParamInterface<TrainingRow> {};

TEST_P(TrainingMoney, LeavesTheRealTicketAsItsRealRecordsMakeIt)
{
    const TrainingRow& row = GetParam();
    // Two burgers and a cake, 32.40, on both tills.
    ticketId = sendTicket({cartLine("Burger", 12, 2), cartLine("Cake", 8.4)});
    if (!row.realCash.isEmpty())
        pay("Cash", row.realCash);
    deliverAll();

    Pref::set(prefs::trainingMode, true);
    pay("Cash", row.trained);
    ASSERT_EQ(ticket().ticketStatus, ticketStatuses::paid);
    Pref::set(prefs::trainingMode, false);
    db.housekeeping().deleteTrainingData();
    EXPECT_EQ(ticket().isSync, 0) << "the ticket goes up as it now is";
    deliverAll();

    for (DatabaseController* till : {&db, &second}) {
        SCOPED_TRACE(till == &db ? "this till" : "the other");
        const TicketsObject stored = till->tickets().getTicketById(ticketId).value();
        EXPECT_EQ(stored.ticketStatus, row.status);
        EXPECT_EQ(toCents(stored.paid), toCents(row.realCash.toDouble()));
        EXPECT_EQ(till->payments().dueCents(stored), row.due);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, TrainingMoney, testing::ValuesIn(trainingRows),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace vanu::test
