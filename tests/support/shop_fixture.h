// A fixture with open stores whose deployment points at the practice shop, without a window.
#pragma once

#include "config/deployment.h"
#include "sandbox/cafe.h"
#include "sandbox/practice_shop.h"
#include "services/backoffice/sync_controller.h"
#include "store/pref_keys.h"
#include "support/data_fixture.h"

namespace vanu::test {

class ShopFixture : public DataFixture {
protected:
    ShopFixture()
    {
        Deployment::setCurrent(Deployment::load(shop.deploymentFile()));
        // A terminal that switches the relay on listens on the port that the shop has kept for it,
        // never on one that another program may hold.
        Pref::set(prefs::subPosPort, QString::number(shop.port("relay").number()));
    }

    /// As after the login and the registration.
    static void signIn(qint64 terminalId)
    {
        Pref::setAll({{prefs::userLogged, true},
                      {prefs::terminalLogged, true},
                      {prefs::token, sandbox::cafe::token},
                      {prefs::userId, QString::number(sandbox::cafe::accountId)},
                      {prefs::terminalId, QString::number(terminalId)}});
    }

    sandbox::PracticeShop shop{{.directory = folder.filePath("shop")}};
    SyncController backOffice{db};
};

} // namespace vanu::test
