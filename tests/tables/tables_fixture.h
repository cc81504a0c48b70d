// An open till whose tickets are put straight into the store.
#pragma once

#include "screens/shared/routes.h"
#include "support/app_fixture.h"
#include "ui/page.h"

namespace vanu::test {

// The café's products: $4.80, $6.50 and $5.00.
inline constexpr qint64 longBlack = 102;
inline constexpr qint64 orangeJuice = 201;
inline constexpr qint64 croissant = 602;

/// Takes the place of a route's screen, and keeps what it was opened with.
template <typename Route>
struct RouteRecorder : ui::Page {
    static inline std::optional<Route> last;

    explicit RouteRecorder(const Route& route) { last = route; }

    static void install()
    {
        last.reset();
        navigator().registerRoute<Route, RouteRecorder>();
    }
};

class TablesFixture : public AppFixture {
protected:
    struct Sale {
        QString ticketId;
        /// Products and their counts.
        std::vector<std::pair<qint64, double>> items{{longBlack, 1}};
        QString type = orderTypes::dining;
        std::optional<qint64> tableId;
        int guests = 2;
        Milliseconds age{0};
    };

    [[nodiscard]] static TicketsObject stored(const QString& ticketId);

    /// The short id is "#" and the ticket's id.
    static void order(const Sale& sale);
    static void pay(const QString& ticketId);
};

} // namespace vanu::test
