/*
 * Checks the stored preferences: the kinds of their values, batches, the daily counter, secrets,
 * and the identity values read from them. A test plays a restart by building the controller anew
 * over the same folders, so what it reads next must have been kept on disk. Secrets are read back
 * after loadSecrets has finished. The static Pref calls work on the values of the fixture's
 * controller.
 */
#include "base/error_report.h"
#include "platform/uuid.h"
#include "store/identity.h"
#include "support/pref_fixture.h"

#include <QDirIterator>
#include <QSignalSpy>
#include <QUuid>

namespace vanu::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using PrefTest = PrefFixture;

TEST_F(PrefTest, ValuesKeepTheirKindAcrossARestart)
{
    Pref::setAll({{prefs::userName, "Café"}, {prefs::firstLogin, false}, {"count", qint64(3)}});
    Pref::set(prefs::taxPercent, "");
    Pref::set(prefs::manualIp, "127.0.0.1");
    Pref::removePref(prefs::manualIp.key);
    preferences.emplace(folders);

    EXPECT_EQ(Pref::get(prefs::userName), "Café");
    EXPECT_EQ(Pref::get(prefs::taxPercent), "");
    EXPECT_FALSE(Pref::get(prefs::firstLogin));
    EXPECT_EQ(Pref::value("count"), PrefValue(qint64(3)));
    EXPECT_FALSE(Pref::contains(prefs::manualIp.key));
}

TEST_F(PrefTest, AValueOfAnotherKindNeverFailsARead)
{
    Pref::setAll(
        {{"loud", QString("TRUE")}, {"yes", QString("yes")}, {"flag", true}, {"count", qint64(1)}});
    EXPECT_TRUE(Pref::getPrefBool("loud"));
    // A stored text that does not say true reads as false, even with a default of true. getPref
    // below does return its default when the stored value is not a text.
    EXPECT_FALSE(Pref::getPrefBool("yes", true));
    EXPECT_FALSE(Pref::getPrefBool("count"));
    EXPECT_EQ(Pref::getPref("flag", "default"), "default");
    EXPECT_EQ(Pref::getPref("count", "default"), "default");
}

TEST_F(PrefTest, ChangesAreAnnouncedAndARefusedBatchChangesNothing)
{
    const QSignalSpy changes(&*preferences, &PreferenceController::changed);
    // The name alone would be accepted, but it shares the batch with a bad staff id, so neither
    // may be kept.
    EXPECT_THROW(Pref::setAll({{prefs::userName, "Ann"}, {prefs::staffId, "twelve"}}), Error);
    EXPECT_THAT(Pref::getPreferenceValues(), IsEmpty());

    Pref::set(prefs::staffId, "12");
    Pref::set(prefs::staffId, "12");
    EXPECT_EQ(utils::getCurrentStaff(), 12);
    // The refused batch and the second, equal write must stay silent, which leaves one signal.
    EXPECT_EQ(changes.size(), 1);
}

TEST_F(PrefTest, TheDayCounterRestartsAtMidnightAndSurvivesDamage)
{
    EXPECT_EQ(Pref::getBatchId(), 1);
    EXPECT_EQ(Pref::getBatchId(), 2);
    clock.advance(24h);
    EXPECT_EQ(Pref::getBatchId(), 1);
    // The counter is kept under the day's date, day first. Despite its name, the call lists the
    // keys and not their values.
    EXPECT_THAT(Pref::getPreferenceValues(), ElementsAre("10-03-2026", "11-03-2026"));
    // A text that holds a number is counted on, from 7 to 8; one that does not starts again at 1.
    Pref::setPref("11-03-2026", "7");
    EXPECT_EQ(Pref::getBatchId(), 8);
    Pref::setPref("11-03-2026", "seven");
    EXPECT_EQ(Pref::getBatchId(), 1);
}

TEST_F(PrefTest, SecretsStayOutOfTheDatabaseAndGoWithTheRest)
{
    Pref::setAll(
        {{prefs::token, "hush-1"}, {prefs::cardServiceKey, "hush-2"}, {prefs::userId, "7"}});
    const QByteArray installationKey = preferences->secrets().installationKey();
    preferences.emplace(folders);
    finish(preferences->loadSecrets());
    EXPECT_EQ(Pref::get(prefs::token), "hush-1");
    EXPECT_THAT(Pref::getPreferenceValues(), ElementsAre("KEY", "TOKEN", "USER_ID"));

    for (QDirIterator files(folders.applicationSupport, QDir::Files); files.hasNext();) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Both secret values start with the same word, so one search finds either.
        if (file.readAll().contains("hush")) {
            EXPECT_TRUE(file.fileName().endsWith("secrets.json"));
            EXPECT_FALSE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther));
        }
    }

    Pref::clearAll();
    preferences.emplace(folders);
    EXPECT_THAT(Pref::getPreferenceValues(), IsEmpty());
    // The installation key must outlive clearAll.
    EXPECT_EQ(preferences->secrets().installationKey(), installationKey);
}

TEST_F(PrefTest, IdentityFallsBackWhenATextIsNoNumber)
{
    // With nothing stored the terminal is 0, but an unreadable text gives 1. An unreadable user
    // has no fallback and throws.
    EXPECT_EQ(utils::getCurrentTerminal(), 0);
    EXPECT_THAT(utils::getSkippingTerminals(), ElementsAre(0));
    EXPECT_THAT(UiUtil::getExcludedTerminals(), IsEmpty());
    Pref::setAll({{prefs::terminalId, "x"}, {prefs::subPosPort, "x"}, {prefs::userId, "x"}});
    EXPECT_EQ(utils::getCurrentTerminal(), 1);
    EXPECT_EQ(utils::getSubPosPort(), 4999);
    EXPECT_THROW(std::ignore = UiUtil::getUser(), Error);
}

TEST(UuidTest, VersionsAreAsNamed)
{
    EXPECT_EQ(QUuid(uuidV1()).version(), QUuid::Time);
    EXPECT_EQ(QUuid(uuidV4()).version(), QUuid::Random);
    EXPECT_NE(uuidV1(), uuidV1());
}

} // namespace
} // namespace vanu::test
