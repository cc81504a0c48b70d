// The fixture under all others: a manual clock, a temporary folder and a watch on crash reports.
#pragma once

#include "support/event_loop.h"
#include "support/manual_clock.h"
#include "support/qt_printers.h"
#include "support/recording_speaker.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace vanu::test {

/// Keep controllers as members of the fixture: their tasks are cancelled before members go.
class BaseFixture : public testing::Test {
protected:
    BaseFixture();
    ~BaseFixture() override;
    void TearDown() override;

    /// A report that no test has taken fails the test.
    [[nodiscard]] QStringList takeCrashReports() { return std::exchange(m_crashReports, {}); }

    ManualClock clock;
    QTemporaryDir folder;
    RecordingSpeaker speaker;

private:
    QStringList m_crashReports;
};

} // namespace vanu::test
