// A registered terminal's link controllers, against the practice shop.
#pragma once

#include "base/registry.h"
#include "services/links/event_controller.h"
#include "services/links/global_state_controller.h"
#include "support/shop_fixture.h"

namespace vanu::test {

/// Account 207, terminal 12, whose main terminal is 11.
class LinkFixture : public ShopFixture {
protected:
    // Members are initialised before this body runs, so both controllers already exist when the
    // terminal signs in and have to take up these values afterwards.
    LinkFixture()
    {
        Deployment deployment = Deployment::current();
        deployment.relayBindAddress = "127.0.0.1";
        Deployment::setCurrent(deployment);
        signIn(12);
        Pref::set(prefs::mainTerminal, "11");
    }

    // A failed assertion here leaves only this helper. The calling test carries on.
    void listen()
    {
        events.startListing();
        ASSERT_TRUE(waitUntil([&] { return events.isConnected(); }));
    }

    sandbox::EventServer& server = shop.eventServer();

    // Declared ahead of the two controllers because it creates them, and the members below are
    // just references.
    Registry registry;
    GlobalStateController& state = registry.create<GlobalStateController>(backOffice, prompts);
    EventController& events = registry.create<EventController>(prompts);
};

} // namespace vanu::test
