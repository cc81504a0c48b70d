// The settings, identity and small counters of the terminal, by key.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

namespace vanu {

/// A key with its usual default. Declare each once, in `namespace vanu::prefs`:
/// `inline constexpr BoolPref trainingMode{"TRAINING_MODE"};`
struct BoolPref {
    const char* key;
    bool fallback = false;
};

struct TextPref {
    const char* key;
    const char* fallback = "";
};

/// Only the day counters are integers.
using PrefValue = std::variant<QString, bool, qint64>;

/// One write among several: `{prefs::userId, "7"}`, `{prefs::userLogged, true}`.
struct PrefChange {
    PrefChange(TextPref pref, QString text) : key(pref.key), value(std::move(text)) {}
    PrefChange(BoolPref pref, bool flag) : key(pref.key), value(flag) {}
    PrefChange(BoolPref, const char*) = delete;
    /// No value removes the key.
    PrefChange(QString key, std::optional<PrefValue> value)
        : key(std::move(key)), value(std::move(value))
    {}

    QString key;
    std::optional<PrefValue> value;
};

/// The door to the open PreferenceController, which also has the change signal.
///
/// Reads come from memory and never fail: a missing value, or one of another kind, gives the
/// default, except that a boolean read takes a text as true when it is "true" in any case.
/// A write is on disk when it returns, but for `setWithoutWaiting`; one that fails throws and
/// changes nothing.
class Pref {
public:
    Pref() = delete;

    [[nodiscard]] static QString get(TextPref pref) { return getPref(pref.key, pref.fallback); }
    [[nodiscard]] static bool get(BoolPref pref) { return getPrefBool(pref.key, pref.fallback); }
    [[nodiscard]] static QString get(TextPref pref, const QString& fallback)
    {
        return getPref(pref.key, fallback);
    }
    [[nodiscard]] static bool get(BoolPref pref, bool fallback)
    {
        return getPrefBool(pref.key, fallback);
    }

    static void set(TextPref pref, const QString& text) { setPref(pref.key, text); }
    static void set(BoolPref pref, bool flag) { setPrefBool(pref.key, flag); }
    static void set(BoolPref, const char*) = delete;
    /// For a value that is written often and worth no wait for the disk: it survives a crash of
    /// the program, but a power cut may take it back to an earlier one.
    static void setWithoutWaiting(TextPref pref, const QString& text);

    /// All of the changes in one commit. "STAFF_ID" takes only a whole number.
    static void setAll(const std::vector<PrefChange>& changes);

    // For keys that are built at run time, and for the settings sync.

    [[nodiscard]] static QString getPref(const QString& key, const QString& fallback);
    [[nodiscard]] static bool getPrefBool(const QString& key, bool fallback = false);
    [[nodiscard]] static std::optional<PrefValue> value(const QString& key);
    [[nodiscard]] static bool contains(const QString& key) { return value(key).has_value(); }
    /// Every stored key, sorted, those of the secrets included.
    [[nodiscard]] static QStringList getPreferenceValues();

    static void setPref(const QString& key, const QString& text);
    static void setPrefBool(const QString& key, bool flag);
    static void removePref(const QString& key);
    static void clearAll();

    /// The next number of today's counter, from 1.
    [[nodiscard]] static qint64 getBatchId();
};

} // namespace vanu
