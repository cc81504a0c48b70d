// The till, signed in at the floor, with the settings pages a push away.
#pragma once

#include "screens/shared/routes.h"
#include "services/sync/sync.h"
#include "store/pref_keys.h"
#include "support/app_fixture.h"
#include "ui/view.h"

namespace vanu::test {

class SettingsFixture : public AppFixture {
protected:
    SettingsFixture()
    {
        openTill();
        EXPECT_TRUE(waitUntil([] { return !Registry::find<Sync>().hasRunningTasks(); }));
    }

public:
    template <typename Route>
    void open(Route route = {})
    {
        const ui::View* before = navigator().top();
        [[maybe_unused]] auto opening = navigator().push(route);
        ASSERT_TRUE(waitUntil([&] { return navigator().top() != before; }));
    }

    /// Taps a tick row, and answers its question.
    void tick(const QString& label, bool agree = true)
    {
        screen.tap(label);
        ASSERT_TRUE(screen.shows("Are you sure to change"));
        screen.tap(agree ? "Ok" : "Cancel");
    }

    /// What went up with the last preference sync.
    [[nodiscard]] Json sentPreferences()
    {
        finish(Registry::find<Sync>().upSync());
        const auto sent = shop.backOffice().requests("POST", "pref");
        return sent.empty() ? Json() : member(sent.back().json(), "prefdata");
    }
};

} // namespace vanu::test
