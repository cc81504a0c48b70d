/*
 * Checks that a refresher merges a burst of requests into one reload and holds requests back while
 * another page covers its view.
 */
#include "support/window_fixture.h"
#include "ui/refresher.h"

namespace vanu::test {
namespace {

using Refreshers = WindowFixture<>;

TEST_F(Refreshers, ReloadOncePerBurstAndOnlyWhileTheirViewShows)
{
    int reloads = 0;
    ui::Refresher refresher(*window.top(), [&] { ++reloads; });
    refresher.request();
    refresher.request();
    settle();
    EXPECT_EQ(reloads, 1);

    window.show<ui::Page>();
    refresher.request();
    settle();
    EXPECT_EQ(reloads, 1);

    // Nothing new is requested; uncovering the view releases the held request.
    window.pop();
    settle();
    EXPECT_EQ(reloads, 2);
}

} // namespace
} // namespace vanu::test
