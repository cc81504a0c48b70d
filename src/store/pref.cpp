/*
 * Turns typed reads and writes of preferences into calls on the open PreferenceController. Reads
 * go through value and fall back to a default, while writes become lists of PrefChange that are
 * applied together.
 */
#include "store/pref.h"

#include "base/clock.h"
#include "base/date_text.h"
#include "base/number_text.h"
#include "store/preference_controller.h"

namespace vanu {
namespace {

template <typename T>
const T* as(const std::optional<PrefValue>& value)
{
    // Points into the caller's optional, so callers keep that in a named local while they use the
    // result.
    return value ? std::get_if<T>(&*value) : nullptr;
}

} // namespace

std::optional<PrefValue> Pref::value(const QString& key)
{
    // Lets reads made before the controller is open give their defaults. Writes have no such
    // check.
    if (!PreferenceController::isOpen())
        return std::nullopt;
    return PreferenceController::current().value(key);
}

QString Pref::getPref(const QString& key, const QString& fallback)
{
    const std::optional<PrefValue> stored = value(key);
    const auto* text = as<QString>(stored);
    return text ? *text : fallback;
}

bool Pref::getPrefBool(const QString& key, bool fallback)
{
    const std::optional<PrefValue> stored = value(key);
    // A stored text decides by itself: "1" reads as false even when the fallback is true.
    if (const auto* text = as<QString>(stored))
        return text->compare(u"true", Qt::CaseInsensitive) == 0;
    const auto* flag = as<bool>(stored);
    return flag ? *flag : fallback;
}

QStringList Pref::getPreferenceValues()
{
    return PreferenceController::current().keys();
}

void Pref::setAll(const std::vector<PrefChange>& changes)
{
    PreferenceController::current().apply(changes);
}

void Pref::setWithoutWaiting(TextPref pref, const QString& text)
{
    PreferenceController::current().apply({PrefChange(pref, text)}, false);
}

void Pref::setPref(const QString& key, const QString& text)
{
    setAll({PrefChange(key, text)});
}

void Pref::setPrefBool(const QString& key, bool flag)
{
    setAll({PrefChange(key, flag)});
}

void Pref::removePref(const QString& key)
{
    setAll({PrefChange(key, std::nullopt)});
}

void Pref::clearAll()
{
    std::vector<PrefChange> removals;
    for (const QString& key : getPreferenceValues())
        removals.emplace_back(key, std::nullopt);
    setAll(removals);
}

qint64 Pref::getBatchId()
{
    const QString today = dateText(Clock::now(), "dd-MM-yyyy");
    const std::optional<PrefValue> stored = value(today);
    const auto* count = as<qint64>(stored);
    // An integer 4 and a text "4" both lead to 5, and a missing or unreadable count to 1. The date
    // is the key, so a new day starts afresh.
    const qint64 next = (count ? *count : parseInt(getPref(today, "0")).value_or(0)) + 1;
    setAll({PrefChange(today, next)});
    return next;
}

} // namespace vanu
