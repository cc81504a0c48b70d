/*
 * Each static fire call queues a closure on the one shared object, which later emits the matching
 * signal through runReportingErrors.
 */
#include "data/database_helper.h"

#include "base/error_report.h"

namespace vanu {
namespace {

void later(std::function<void()> firing)
{
    QMetaObject::invokeMethod(
        &DatabaseHelper::instance(), [firing = std::move(firing)] { runReportingErrors(firing); },
        Qt::QueuedConnection);
}

} // namespace

DatabaseHelper& DatabaseHelper::instance()
{
    // Built on first use, and the thread of that call is where queued signals are emitted.
    static DatabaseHelper helper;
    return helper;
}

void DatabaseHelper::fireDatabaseEvent(Event event)
{
    later([event] { emit instance().databaseEvents(event); });
}

void DatabaseHelper::fireProductCatChange()
{
    later([] { emit instance().productCatChange(); });
}

void DatabaseHelper::firePingReply(const QString& address, const QString& name)
{
    // Copies, since the caller's strings may be gone when this runs.
    later([address, name] { emit instance().pingReplies(address, name); });
}

} // namespace vanu
