/*
 * Tries out launched tasks, completers, the job queue, the lock and cron jobs on a clock that the
 * tests move by hand. Tasks note what they do in `steps`, whose order is then checked, and errors
 * that escape a launched task are fetched with `takeCrashReports`.
 */
#include "base/completer.h"
#include "base/cron.h"
#include "base/error_report.h"
#include "base/job_queue.h"
#include "base/task_owner.h"
#include "support/base_fixture.h"

namespace vanu::test {
namespace {

using testing::ElementsAre;

class Async : public BaseFixture {
protected:
    TaskOwner owner;
    QStringList steps;
};

TEST_F(Async, AnExceptionInALaunchedTaskReachesTheCrashReporter)
{
    owner.launch([message = QString("out of paper")]() -> Task<> {
        co_await delay(1s);
        throw Error(message);
    });
    EXPECT_TRUE(owner.hasRunningTasks());

    clock.advance(1s);

    EXPECT_FALSE(owner.hasRunningTasks());
    EXPECT_THAT(takeCrashReports(), ElementsAre("out of paper"));
}

TEST_F(Async, TheFirstCompletionWinsOverTheTimeOut)
{
    const Completer<int> answered;
    Task<int> waiting = answered.waitAtMost(5s, -1);
    answered.complete(7);
    // Both this and the time-out come after the first answer, and neither may replace the 7.
    answered.complete(8);
    clock.advance(5s);

    EXPECT_EQ(finish(std::move(waiting)), 7);
    EXPECT_EQ(finish(Completer<int>().waitAtMost(50ms, -1)), -1);
}

TEST_F(Async, JobsRunInOrderWithAPauseAndSurviveAFailure)
{
    JobQueue queue(500ms);
    for (const QString name : {"a", "b", "c"}) {
        owner.launch([&, name] {
            return queue.add([this, name]() -> Task<> {
                steps << name;
                co_await delay(100ms);
                if (name == "b")
                    throw Error("b failed");
            });
        });
    }

    // A job lasts 100 ms and a pause of 500 ms follows, so "a" starts at 0, "b" at 600 and "c" at
    // 1200. At 599 only "a" has begun; 701 more reach 1300, when "c" ends.
    clock.advance(599ms);
    EXPECT_THAT(steps, ElementsAre("a"));
    clock.advance(701ms);
    EXPECT_THAT(steps, ElementsAre("a", "b", "c"));
    EXPECT_FALSE(owner.hasRunningTasks());
    EXPECT_THAT(takeCrashReports(), ElementsAre("b failed"));
}

TEST_F(Async, ShutdownUnwindsWaitingTasksWithoutRunningThemOn)
{
    AsyncLock lock;
    // One task holds the lock and sits in the delay while the other waits for the lock, so both
    // kinds of wait are cancelled.
    for (int count = 0; count < 2; ++count) {
        owner.launch([&]() -> Task<> {
            const auto unwound = qScopeGuard([&] { steps << "unwound"; });
            const auto held = co_await lock.acquire();
            co_await delay(1h);
            steps << "ran on";
        });
    }

    cancelAllWaits();
    clock.advance(3h);

    EXPECT_THAT(steps, ElementsAre("unwound", "unwound"));
}

TEST_F(Async, ACronJobRunsAtItsMinutesAndNeverOverlapsItself)
{
    const CronJob job("*/2 10 * * *", [&]() -> Task<> {
        steps << Clock::now().toString("HH:mm");
        co_await delay(25min);
    });

    clock.advance(3h);

    // The run from 10:00 lasts until 10:25, and the next even minute is 10:26. The third ends at
    // 11:17, outside hour 10.
    EXPECT_THAT(steps, ElementsAre("10:00", "10:26", "10:52"));
    // Too few fields, a minute past 59, a step of zero and a range that runs backwards.
    for (const char* malformed : {"* * * *", "60 * * * *", "*/0 * * * *", "5-1 * * * *"})
        EXPECT_THROW(CronExpression{malformed}, Error) << malformed;
}

} // namespace
} // namespace vanu::test
