/*
 * Takes a snapshot of the order kinds on offer from the stored settings; it does not follow later
 * changes, so a caller compares a new snapshot with the old.
 */
#include "screens/tables/departments.h"

#include "screens/tables/floor_commands.h"
#include "services/tables/table_prefs.h"
#include "store/pref_keys.h"

namespace vanu {

Departments Departments::current()
{
    return {.tables = Pref::get(prefs::enableTable),
            .dineIn = Pref::get(prefs::altTableOption) && !Pref::get(prefs::hideDineInFromHome),
            .delivery = Pref::get(prefs::enableDelivery),
            .takeout = Pref::get(prefs::enableTakeout),
            .bar = Pref::get(prefs::enableBar),
            .pickup = Pref::get(prefs::enablePickup),
            .onlineOrders = floorCommands::offersOnlineOrders()};
}

} // namespace vanu
