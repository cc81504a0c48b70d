/*
 * One set of tables for the whole process holds the tiles by label and the actions and panels by
 * name. `tiles` copies out the offered ones, sorted, at each call, whereas `action` and `panel`
 * give pointers into the tables.
 */
#include "screens/shared/settings_hub.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace vanu::settingsHub {
namespace {

struct Entries {
    std::map<QString, Tile> tiles;
    std::map<QString, Action> actions;
    std::map<QString, PanelFactory> panels;
};

// Built at the first call, so that registering works however early it happens.
Entries& entries()
{
    static Entries registered;
    return registered;
}

template <typename T>
const T* find(const std::map<QString, T>& map, const QString& name)
{
    const auto found = map.find(name);
    // Adding other names does not move a map's entries, so the pointer stays valid. Registering
    // the same name again changes what it points to.
    return found == map.end() ? nullptr : &found->second;
}

} // namespace

void addTile(Tile tile)
{
    // The key needs its own copy, since the tile that holds the label is moved from in the same
    // call.
    QString label = tile.label;
    entries().tiles.insert_or_assign(std::move(label), std::move(tile));
}

std::vector<Tile> tiles()
{
    std::vector<Tile> offered;
    for (const auto& [label, tile] : entries().tiles) {
        if (tile.offered())
            offered.push_back(tile);
    }
    // Labels break ties, so that the order never depends on how the sort treats equals.
    std::ranges::sort(offered, [](const Tile& one, const Tile& other) {
        return std::tie(one.position, one.label) < std::tie(other.position, other.label);
    });
    return offered;
}

void addAction(const QString& name, Action action)
{
    entries().actions.insert_or_assign(name, std::move(action));
}

const Action* action(const QString& name)
{
    return find(entries().actions, name);
}

void addPanel(const QString& name, PanelFactory factory)
{
    entries().panels.insert_or_assign(name, std::move(factory));
}

const PanelFactory* panel(const QString& name)
{
    return find(entries().panels, name);
}

} // namespace vanu::settingsHub
