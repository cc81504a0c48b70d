// A registered terminal's link controllers, against the practice shop.
#pragma once

#include "base/registry.h"
#include "config/deployment.h"
#include "sandbox/practice_shop.h"
#include "services/backoffice/sync_controller.h"
#include "services/links/event_controller.h"
#include "services/links/global_state_controller.h"
#include "support/data_fixture.h"

namespace vanu::test {

/// Account 207, terminal 12, whose main terminal is 11.
class LinkFixture : public DataFixture {
protected:
    LinkFixture()
    {
        Deployment::setCurrent(deployment);
        Pref::setAll({{prefs::userLogged, true},
                      {prefs::terminalLogged, true},
                      {prefs::token, sandbox::cafe::token},
                      {prefs::userId, "207"},
                      {prefs::terminalId, "12"},
                      {prefs::mainTerminal, "11"}});
    }
    ~LinkFixture() override { Deployment::setCurrent({}); }

    void listen()
    {
        events.startListing();
        ASSERT_TRUE(waitUntil([&] { return events.isConnected(); }));
    }

    sandbox::PracticeShop shop{{.directory = folder.filePath("shop")}};
    sandbox::EventServer& server = shop.eventServer();
    Deployment deployment = [this] {
        Deployment loaded = Deployment::load(shop.deploymentFile());
        loaded.relayBindAddress = "127.0.0.1";
        return loaded;
    }();

    SyncController backOffice{db};
    Registry registry;
    GlobalStateController& state = registry.create<GlobalStateController>(backOffice, prompts);
    EventController& events = registry.create<EventController>(prompts);
};

} // namespace vanu::test
