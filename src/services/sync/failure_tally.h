// Counts the failed requests of one sync run.
#pragma once

#include "services/backoffice/sync_outcome.h"

#include <QString>

namespace vanu {

class FailureTally {
public:
    void add(SyncOutcome outcome)
    {
        if (outcome == SyncOutcome::NotNeeded)
            return;
        m_failures += isFailure(outcome) ? 1 : 0;
        m_timeOutsInARow = outcome == SyncOutcome::TimedOut ? m_timeOutsInARow + 1 : 0;
    }

    [[nodiscard]] int failures() const { return m_failures; }

    /// Further requests are pointless: at a minute each, they would keep staff behind a progress
    /// dialog for most of an hour. One time-out may be a single slow table.
    [[nodiscard]] bool serverIsSilent() const { return m_timeOutsInARow >= 2; }

private:
    int m_failures = 0;
    int m_timeOutsInARow = 0;
};

/// What staff are told in place of a success message.
[[nodiscard]] inline QString failureText(int failures)
{
    return QString("Sync incomplete: %1 %2 failed")
        .arg(failures)
        .arg(failures == 1 ? "request" : "requests");
}

} // namespace vanu
