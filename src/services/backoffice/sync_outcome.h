// How one table's exchange with the back office ended.
#pragma once

namespace vanu {

enum class SyncOutcome {
    /// There was nothing to send, or the table is not to be fetched now.
    NotNeeded,
    Done,
    Failed,
    /// Failed, and took the whole time-out to do so.
    TimedOut,
};

[[nodiscard]] constexpr bool isFailure(SyncOutcome outcome)
{
    return outcome == SyncOutcome::Failed || outcome == SyncOutcome::TimedOut;
}

} // namespace vanu
