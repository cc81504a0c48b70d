/*
 * Answers who and what the terminal is by reading the preferences anew on each call, so a changed
 * preference counts at once. Ids are stored as text, and each reader settles for itself what
 * unreadable text becomes: an exception, a default, 0 or nothing.
 */
#include "store/identity.h"

#include "base/error_report.h"
#include "base/number_text.h"
#include "store/pref_keys.h"

namespace vanu {

bool CheckUser::checkUser()
{
    return Pref::get(prefs::userLogged) && Pref::get(prefs::terminalLogged);
}

qint64 UiUtil::getUser()
{
    const std::optional<qint64> id = parseInt64(Pref::get(prefs::userId));
    if (!id)
        throw Error("The stored account id is not a number");
    return *id;
}

bool UiUtil::trainingMode()
{
    return Pref::get(prefs::trainingMode);
}

bool UiUtil::isLocalSyncEnabled()
{
    return Pref::get(prefs::localSync);
}

bool UiUtil::containsChinese()
{
    return Pref::get(prefs::containsChinese);
}

std::vector<qint64> UiUtil::getExcludedTerminals()
{
    std::vector<qint64> ids;
    for (const QString& piece : Pref::get(prefs::selectedExclusionTerminals).split(',')) {
        // Unreadable pieces are dropped: "12,x,15" gives 12 and 15, where getSkippingTerminals
        // would give 12, 0 and 15.
        if (const std::optional<qint64> id = parseInt64(piece))
            ids.push_back(*id);
    }
    return ids;
}

qint64 utils::getCurrentTerminal()
{
    return parseInt64(Pref::get(prefs::terminalId)).value_or(1);
}

qint64 utils::getMainTerminal()
{
    return parseInt64(Pref::get(prefs::mainTerminal)).value_or(0);
}

bool utils::isThisMainTerminal()
{
    return Pref::get(prefs::markAsMainTerminal);
}

qint64 utils::getCurrentStaff()
{
    return parseInt64(Pref::get(prefs::staffId)).value_or(0);
}

int utils::getSubPosPort()
{
    // The preference's own default covers a missing value; this one covers a stored text that is
    // no number.
    return parseInt(Pref::get(prefs::subPosPort)).value_or(4999);
}

std::vector<qint64> utils::getSkippingTerminals()
{
    std::vector<qint64> ids;
    // Splitting an empty text still yields one empty piece, so an unset preference gives a list
    // holding a single 0.
    for (const QString& piece : Pref::get(prefs::cashUpSkipTerminals).split(','))
        ids.push_back(parseInt64(piece).value_or(0));
    return ids;
}

} // namespace vanu
