// The kinds of step of the money sequences that a run may leave out, by name, for a run on code
// that lacks what they need: MONEY_SKIP=take-off,reload leaves out those two.
#pragma once

#include <QStringList>

#include <algorithm>
#include <array>
#include <set>
#include <string>

namespace vanu::test {

/// Kinds of step that a sequence may leave out (MONEY_SKIP), for a run on code that lacks what
/// they need.
enum class Kind {
    /// Units taken off one line on both tills at once.
    TakeOff,
    /// A till given the back office's copy of a ticket's lines.
    Reload,
    /// A real ticket paid in training mode, and the training wipe.
    Training,
    /// A kiosk order withdrawn when its window closed, and charged after all.
    LateKiosk,
    /// The back office's copy of a customer coming down before the owner's word that a record
    /// that it counts is up.
    SlowWord,
    /// A back office that keeps none of this system's own keys.
    DroppedKeys,
    /// Acknowledgements lost and repeated, frames lost, and re-send rounds.
    Acks,
    /// Units of a line paid by themselves.
    ByItems,
};
constexpr std::array<std::pair<Kind, const char*>, 8> kindNames{{
    {Kind::TakeOff, "take-off"},
    {Kind::Reload, "reload"},
    {Kind::Training, "training"},
    {Kind::LateKiosk, "late-kiosk"},
    {Kind::SlowWord, "slow-word"},
    {Kind::DroppedKeys, "dropped-keys"},
    {Kind::Acks, "acks"},
    {Kind::ByItems, "by-items"},
}};

[[nodiscard]] inline bool skips(Kind kind)
{
    static const QStringList skipped = qEnvironmentVariable("MONEY_SKIP").split(',');
    const auto named = std::ranges::find(kindNames, kind, &std::pair<Kind, const char*>::first);
    return skipped.contains(QString(named->second));
}

/// The keys that this system adds to the records that it sends up.
inline const std::set<std::string> ownKeys{
    "settled_when_given_back", "owed_when_given_back", "moved_at",
    "units_changed_at",        "price_changed_at",     "surcharge_changed_at",
    "discount_changed_at",     "gratuity_changed_at",  "given_back_when_later",
};

} // namespace vanu::test
