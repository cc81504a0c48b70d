// The preferences of the kitchen display, written by its settings page and read at every drawing.
#pragma once

#include "store/pref.h"

namespace vanu::prefs {

/// The ids of the categories whose lines show, joined with ",". The back office names it so.
inline constexpr TextPref kdsCategories{"exclusion_categories"};
/// Minutes after which a ticket's header turns to the alert colour.
inline constexpr TextPref kdsAlertDuration{"ALERT_DURATION", "10"};
inline constexpr TextPref kdsOrderRelay{"ORDER_RELAY"};
inline constexpr BoolPref kdsReduced{"Reduced"};
inline constexpr BoolPref kdsMiniMode{"MINI_MODE"};
inline constexpr BoolPref kdsAlternativeCount{"ALTERNATIVECOUNT"};
inline constexpr BoolPref kdsHoldVisibility{"Hold_Visibility"};

} // namespace vanu::prefs

namespace vanu::kds {

/// A text size of the ticket card: the key is the item's name followed by "size".
struct SizePref {
    const char* item;
    /// What the card draws with while nothing is stored.
    double cardDefault;
    /// What the settings row shows and counts from while nothing is stored.
    double rowDefault;

    [[nodiscard]] QString key() const { return QString(item) + "size"; }
    /// The stored size, or the card's default when nothing or no number is stored.
    [[nodiscard]] double read() const;
};

inline constexpr SizePref shortIdSize{"shortId", 22, 22};
inline constexpr SizePref tableNameSize{"tableName", 22, 22};
inline constexpr SizePref customerNameSize{"customerName", 18, 22};
inline constexpr SizePref productSize{"product", 20, 20};
inline constexpr SizePref kitchenNoteSize{"kitchen_note", 16, 10};
inline constexpr SizePref modifierSize{"modifier", 14, 10};
inline constexpr SizePref comboSize{"combo", 20, 20};
inline constexpr SizePref doneButtonHeight{"done_button_height_", 55, 55};

/// The rows of the settings page, in their order. Some are stored and read by nothing else.
inline constexpr SizePref settingsRows[] = {
    {"ticketType", 22, 22},  customerNameSize, shortIdSize,     tableNameSize,
    {"TimeDiff", 10, 10},    productSize,      kitchenNoteSize, {"size", 10, 10},
    {"item_height", 10, 10}, modifierSize,     comboSize,       {"TIME_SIZE", 15, 15},
    doneButtonHeight,
};

} // namespace vanu::kds
