// What each terminal took off a record for lines of their own, by terminal id, as a copy of the
// record carries it: a JSON object whose every entry only ever grows, so that of two copies each
// terminal's take-off stands and two made apart both count. A line counts the units taken off it;
// an order modifier its shares.
#pragma once

#include "base/json.h"

#include <map>
#include <optional>
#include <string>

namespace vanu::takeOffs {

/// A share of an order modifier taken off for a line of its own: the quantity, where the share
/// divides it evenly, and the money that went with it. A share by price takes money at the
/// quantity that the modifier had then, so it is the money, not the price, that adds up over
/// shares taken on two terminals at once.
struct ModifierShare {
    double quantity = 0;
    double amount = 0;

    bool operator==(const ModifierShare&) const = default;
};

template <typename Share>
using ByTerminal = std::map<std::string, Share>;

/// What a record made here says of its take-offs: none yet, and that it keeps them.
inline const QString none = QStringLiteral("{}");

/// The object as a record keeps it, its text; a missing key stays missing.
[[nodiscard]] Json asText(const Json& value);

/// None where the copy does not say, as a copy of an older version or one that the back office
/// stored without the key.
template <typename Share>
[[nodiscard]] std::optional<ByTerminal<Share>> read(const std::optional<QString>& text);
template <typename Share>
[[nodiscard]] QString textOf(const ByTerminal<Share>& takeOffs);
/// All that was taken off, by every terminal.
template <typename Share>
[[nodiscard]] Share total(const ByTerminal<Share>& takeOffs);
/// Each terminal's take-off, the greater of the two copies'.
template <typename Share>
[[nodiscard]] ByTerminal<Share> together(const ByTerminal<Share>& one,
                                         const ByTerminal<Share>& other);
/// `share` taken off by `terminalId`, added to what `text` says; where it says nothing, nothing
/// was taken before.
template <typename Share>
void add(std::optional<QString>& text, qint64 terminalId, const Share& share);

} // namespace vanu::takeOffs
