/*
 * Collects crash reports while a test runs and fails it if one is left.
 */
#include "support/base_fixture.h"

#include "base/completer.h"
#include "base/error_report.h"
#include "config/deployment.h"

namespace vanu::test {

BaseFixture::BaseFixture()
{
    setCrashReporter([this](const QString& message) { m_crashReports << message; });
}

BaseFixture::~BaseFixture()
{
    // The reporter captures this, so it is taken out first.
    setCrashReporter({});
    settle();
    Deployment::setCurrent({});
}

void BaseFixture::TearDown()
{
    cancelAllWaits();
    EXPECT_THAT(takeCrashReports(), testing::IsEmpty());
}

} // namespace vanu::test
