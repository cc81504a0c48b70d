// The real application in this process, over the manual clock, and the actions that are timed.
#pragma once

#include "app/application.h"
#include "base/registry.h"
#include "data/database_controller.h"
#include "screens/shared/routes.h"
#include "support/manual_clock.h"
#include "support/screen_driver.h"

namespace vanu::bench {

/// Which of the shop's terminals, kept in which folder of the shop's.
struct Terminal {
    QString name = "Front counter";
    QString folder = "terminal";
    /// Set before its first start, when not empty.
    QString flavour;
    /// The route that opens once it is unlocked.
    QString landing = TableRoute::name;
};

/// One at a time. Each `time...` gives milliseconds, and throws unless the action had its effect.
class Till {
public:
    /// Starts the terminal kept in that shop's folder, registers it if need be, and unlocks it.
    explicit Till(const QString& shopFolder, const Terminal& terminal = {});

    /// The command line that starts build/vanu as the same terminal.
    [[nodiscard]] static QStringList arguments(const QString& shopFolder,
                                               const Terminal& terminal = {});
    [[nodiscard]] static DatabaseController& db() { return Registry::find<DatabaseController>(); }

    /// From the floor to the ordering screen, with that many lines in the cart.
    void startOrder(const QString& place, int lines);
    /// Lets time pass until everything is printed and has gone up.
    void catchUp();

    /// On the floor.
    [[nodiscard]] double timeOpeningTable();
    [[nodiscard]] double timeFloorReload();
    /// In an order; the line is deleted again.
    [[nodiscard]] double timeProductTap();
    /// Where `timeProductTapFrom` taps: the product, and the cart's Delete once a line is picked.
    /// Found by tapping, before the event loop has other work.
    [[nodiscard]] std::pair<QPoint, QPoint> productTapPlaces();
    /// The same while the event loop has other work: from `pressedAt`, which may be past, until
    /// the cart is painted, handling one round of events at a time as the loop would.
    [[nodiscard]] double timeProductTapFrom(std::pair<QPoint, QPoint> places,
                                            std::chrono::steady_clock::time_point pressedAt);
    /// In an order.
    [[nodiscard]] double timeKeystroke(QChar key);
    /// Creates a ticket of ten lines.
    [[nodiscard]] double timeSend();
    [[nodiscard]] double timeIdlePoll();

    test::ScreenDriver screen;

private:
    [[nodiscard]] static test::ManualClock& clock();
    void registerTerminal(const QString& name);

    Application m_application;
};

void require(bool condition, const QString& failure);
/// Until no event is left, so that every layout and paint that the action causes is counted.
[[nodiscard]] double millisecondsToPainted(const std::function<void()>& action);
[[nodiscard]] bool isOn(const QString& routeName);

} // namespace vanu::bench
