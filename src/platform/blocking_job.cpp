/*
 * Runs a job on the global thread pool and sends its outcome back to the application's thread as a
 * queued call, where it completes what the coroutine waits for.
 */
#include "platform/blocking_job.h"

#include "base/completer.h"
#include "base/log.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace vanu {
namespace {

bool succeeds(const std::function<void()>& job)
{
    try {
        job();
        return true;
    } catch (const std::exception& error) {
        qCWarning(logDevices) << "A background job failed:" << error.what();
        return false;
    }
}

} // namespace

Task<bool> runBlockingJob(std::function<void()> job)
{
    const Completer<bool> outcome;
    // The application waits for this pool before it is destroyed.
    QThreadPool::globalInstance()->start([=, application = QCoreApplication::instance()] {
        // `succeeds(job)` runs here on the worker, while the inner lambda's captures are made;
        // only the completion is queued.
        QMetaObject::invokeMethod(
            application, [outcome, done = succeeds(job)] { outcome.complete(done); },
            Qt::QueuedConnection);
    });
    // Running out of time gives false but does not stop the job, which keeps its pool thread until
    // it ends.
    co_return co_await outcome.waitAtMost(30s, false);
}

} // namespace vanu
