// A terminal of the kitchen-display flavour, landed on its screen, with tickets put straight into
// its store as the relay would.
#pragma once

#include "model/order_model.h"
#include "screens/kitchen_display/kds_home_page.h"
#include "services/kitchen_display/kds_controller.h"
#include "store/pref_keys.h"
#include "store/preference_controller.h"
#include "support/app_fixture.h"

namespace vanu::test {

class KdsFixture : public AppFixture {
protected:
    struct Line {
        qint64 productId = 101;
        double count = 1;
        std::optional<QString> note;
        std::vector<ModifierModel> modifiers;
        int voidItem = 0;
        std::optional<QString> comboId;
        std::optional<QString> comboBatch;
        std::optional<QString> size;
    };
    struct Ticket {
        QString ticketId;
        std::vector<Line> lines{{}};
        QString type = orderTypes::dining;
        std::optional<qint64> tableId;
        Milliseconds age{0};
        QString status = ticketStatuses::unpaid;
        std::optional<QString> customerId;
        std::optional<QString> note;
        QStringList writeKds;
        qint64 terminalId = sandbox::cafe::frontCounterId;
        std::optional<QString> pagerNo;
        /// When a kiosk's order is to be ready.
        std::optional<qint64> readyAt;
    };

    /// Opens the display as the café's second terminal, "Courtyard".
    void openDisplay()
    {
        {
            const PreferenceController preferences(Folders::under(dataFolder()));
            Pref::set(prefs::selectedFlavor, "KDS");
        }
        start();
        logIn();
        if (!screen.shows("Courtyard"))
            throw Error("The registration did not open:\n" + screen.text());
        Pref::set(prefs::firstLogin, false);
        screen.tap("Courtyard");
        screen.tap("Register");
        unlock();
        ASSERT_TRUE(runUntil([] { return page() != nullptr; })) << screen.text().toStdString();
    }

    [[nodiscard]] static KdsHomePage* page()
    {
        return dynamic_cast<KdsHomePage*>(navigator().top());
    }
    [[nodiscard]] static KdsController& kds() { return Registry::find<KdsController>(); }

    /// Stores the ticket and its lines, and reloads the display as an arrival from a peer does.
    static void arrive(const Ticket& ticket);
    static QStringList pendingIds();
    static QStringList completedIds();
    /// Presses the key as a bump bar does: on the keypad, or on the main keyboard.
    static void press(Qt::Key key, bool keypad = false);
};

} // namespace vanu::test
