// What the areas of the terminal add to the settings: tiles on the settings hub, and the named
// actions and panels that rows of the settings pages call. Each area registers its own from its
// wiring in app/, so that a new page never touches the hub or another area's files:
//
//     settingsHub::addRouteTile<LabelPrintRoute>({.position = 6, .label = "Products",
//                                                 .icon = ui::Icon::Label});
//     settingsHub::addAction(settingsHub::clearKitchenDisplay, [&kds]() -> Task<> { ... });
//     settingsHub::addPanel(settingsHub::onlineOrderingPanel, [] { return new EnableOnlineOrder;
//     });
//
// The hub shows a tile only while it is offered (a route tile: while its route is registered),
// in the order of `position`; its own tiles hold the positions 1 to 17, as the hub lists them.
// A row that names an action or a panel is shown only once that name has been registered.
// Registering a label or name again replaces the earlier entry.
#pragma once

#include "base/task.h"
#include "ui/icon.h"
#include "ui/navigator.h"

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace vanu::settingsHub {

struct Tile {
    int position = 100;
    QString label;
    ui::Icon icon = ui::Icon::Settings;
    std::function<Task<>()> open;
    std::function<bool()> offered = [] { return true; };
    /// Drawn at 60 % opacity.
    bool faded = false;
};

void addTile(Tile tile);

/// A tile that pushes the route, offered while the navigator has a screen for it.
template <typename Route>
void addRouteTile(Tile tile, Route route = {})
{
    tile.open = [route] { return navigator().push(route); };
    tile.offered = [] { return navigator().offers<Route>(); };
    addTile(std::move(tile));
}

/// The offered tiles, by position.
[[nodiscard]] std::vector<Tile> tiles();

using Action = std::function<Task<>()>;
using PanelFactory = std::function<QWidget*()>;

void addAction(const QString& name, Action action);
/// Null while nobody has registered that name.
[[nodiscard]] const Action* action(const QString& name);

void addPanel(const QString& name, PanelFactory factory);
[[nodiscard]] const PanelFactory* panel(const QString& name);

// The names that the settings pages call.

/// The basic settings' "Clear All Kds Orders", once its question has been answered "Ok".
inline constexpr char clearKitchenDisplay[] = "clearKitchenDisplay";
/// The advanced settings' online-ordering panel.
inline constexpr char onlineOrderingPanel[] = "onlineOrdering";

} // namespace vanu::settingsHub
