// The real application over a temporary folder and the manual clock, beside the practice shop.
#pragma once

#include "app/application.h"
#include "base/registry.h"
#include "data/database_controller.h"
#include "sandbox/practice_shop.h"
#include "support/base_fixture.h"
#include "support/screen_driver.h"

namespace vanu::test {

/// Change the shop first, then call `openTill`. Controllers are in the Registry.
class AppFixture : public BaseFixture {
protected:
    AppFixture() = default;
    explicit AppFixture(int products);

    /// Starts the terminal, or ends it as a power cut would and starts it again.
    void launch();
    /// Like `launch`, and lets the splash pass.
    void start();
    void stop();

    /// From an empty folder to the landing screen: login, registration, first sync and PIN.
    void openTill(const char* pin = sandbox::cafe::managerPin,
                  const QString& terminal = "Front counter");
    void logIn();
    /// Enters the PIN once the lock shows, and waits for the router to finish.
    void unlock(const char* pin = sandbox::cafe::managerPin);

    /// Reads and closes the dialog that ends a payment.
    void expectNotice(const QString& title, const QString& amount);
    /// Starts again after a power cut during a card payment, which the card terminal then approves,
    /// and lets the start-up recovery ask after it.
    void restartAndRecoverTheCard();

    [[nodiscard]] static DatabaseController& db() { return Registry::find<DatabaseController>(); }
    [[nodiscard]] QString dataFolder() const { return folder.filePath("terminal"); }

    sandbox::PracticeShop shop{{.directory = folder.filePath("shop")}};
    ScreenDriver screen;

private:
    std::optional<Application> m_application;
};

} // namespace vanu::test
