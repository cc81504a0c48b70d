#include "services/backoffice/pref_sync.h"

#include "store/pref_keys.h"

#include <algorithm>
#include <array>

namespace vanu {
namespace {

constexpr std::array unsentKeyParts{"TIME", "TOKEN", "USER_DATA", "TERMINAL_DATA"};

/// The state of this terminal right now. The back office's copy is out of date, and would bring
/// back a finished card payment, erase a pending one or change who is at the till.
constexpr std::array ownKeys{
    prefs::mainTerminal,        prefs::staffId,          prefs::paymentStatus,
    prefs::paymentIncompleteId, prefs::paymentInvoiceNo, prefs::paymentPaying,
    prefs::paymentController,   prefs::paymentPaid,      prefs::paymentBalance,
    prefs::paymentBackEnd,      prefs::paymentCashOut,   prefs::paymentEarlierCards,
};

bool staysHere(const QString& key)
{
    return std::ranges::any_of(unsentKeyParts,
                               [&](const char* part) { return key.contains(part); });
}

bool isOwn(const QString& key)
{
    return std::ranges::any_of(ownKeys, [&](TextPref pref) { return key == pref.key; });
}

/// FNV-1a, because qHash differs between runs.
quint32 stableHash(const QByteArray& bytes)
{
    quint32 hash = 2166136261U;
    for (const char byte : bytes)
        hash = (hash ^ static_cast<quint8>(byte)) * 16777619U;
    return hash;
}

} // namespace

PrefData PrefData::collect()
{
    PrefData data;
    QString allValues;
    for (const QString& key : Pref::getPreferenceValues()) {
        if (staysHere(key))
            continue;
        Json value =
            std::visit([](const auto& held) { return Json(held); }, Pref::value(key).value());
        const QString text = textOf(value);
        if (text.contains("instance of"))
            continue;
        allValues += text;
        data.values[key.toStdString()] = std::move(value);
    }
    data.checksum = QString::number(stableHash(allValues.toUtf8()));
    return data;
}

void storeReceivedPrefs(const Json& values)
{
    std::vector<PrefChange> changes;
    for (const auto& [name, value] : values.items()) {
        const QString key = QString::fromStdString(name);
        if (isOwn(key))
            continue;
        if (value.is_string())
            changes.emplace_back(key, PrefValue(textOf(value)));
        else if (value.is_boolean())
            changes.emplace_back(key, PrefValue(value.get<bool>()));
    }
    Pref::setAll(changes);
}

} // namespace vanu
