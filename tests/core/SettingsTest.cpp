/*
 * Tests how Settings and SettingsFile read the settings file in the program folder, match its
 * keys, rewrite it and react to bad content or to a lock held by another running copy. Each test
 * writes the file through the fixture, calls load() and then checks the getters or the stored
 * items. Tests that loop over cases call SettingsFile::Close and Settings::Destroy after each
 * case, so the next load reads the new file instead of the previous instance. Another copy is
 * mimicked either by an exclusive flock on a second descriptor or by RunningCopy. The language
 * tests also write the fixture's lang/settings list.
 */
#include "AppError.h"
#include "ProgramFolderFixture.h"
#include "RunningCopy.h"
#include "Settings.h"
#include "SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <functional>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Separates key from value inside one item, so item("MF TOP", "10") gives "MF TOP", then code 3,
// then "10", the same form the file holds.
const QChar Value(3);

QString item(const QString& key, const QString& value)
{
    return key + Value + value;
}

class SettingsTest : public ProgramFolderFixture {
protected:
    // The file is read first and the singleton is taken after it, so the tests query what this
    // load produced.
    Settings& load()
    {
        SettingsFile::Load();
        return Settings::instance();
    }

    // Only presence is checked: order and any other stored items are ignored.
    void expectStored(const QStringList& items) const
    {
        const QStringList stored = readSettingsFile();
        for (const QString& expected : items)
            EXPECT_TRUE(stored.contains(expected)) << expected.toStdString();
    }
};

// The 35 keys in the order a rewrite stores them, which the rewrite test checks position by
// position; index 1 holds the database path, index 9 the SlWidth placement and index 25 the
// CsWidth placement.
const QStringList FileKeys = {
    "VERSION", "{AD70A875-978D-4179-82CD-1728BD238204}", "MF TOP", "MF LEFT", "MF HEIGHT", "MF WIDTH",
    "{514B5DAF-9AFB-4e0f-AE9C-06DCFAFC05BD}", "{8D7C5542-9A4A-4129-94A2-BB5D4E6CF888}",
    "{349FF8D9-D6EA-4e9c-A9E6-08EDFEB6BD9E}", "{6E55266D-B56C-41c7-8A58-67242E5ADD86}",
    "{265E5895-56A2-490a-A6FA-3665588A5C81}", "{CBD251E4-023B-4d53-82BD-F52098A7652D}",
    "{C57F74C5-0646-4214-BA4B-6462524313BE}", "{B51BEBE8-7C77-4791-9CB5-7F9E043285A4}",
    "{FC95D45B-2AF2-40ea-9345-CBC8C040CABD}", "{5CF4803A-3AC1-49b1-BC5E-8978052CFA5E}",
    "{1EE50D3B-9CF2-4673-8DC2-A01F5D7844FD}", "{FB5BD1A0-BA8A-4726-85D5-F7E9AE02C77C}",
    "{997B2B1E-C4EC-4032-8E04-0303F52602F9}", "{ABBE1AF9-1E18-4c23-89EE-91560F56CC7D}",
    "{6377B20F-05F2-4b5f-8EEC-F980F309DA69}", "{DFDD3A5E-9A96-4557-A03B-73E08AC2D2E5}",
    "b8e4f843-26a8-4c18-8ebd-b225ca8d5a62", "94743bfa-85cb-4f22-a2c8-bc513f8d6b9d",
    "648a4b51-ad01-4b46-975f-db7f5ea35158", "02d7e7cd-5f30-4ee0-9ac0-cb36c1e1bdd4",
    "AP_TOP", "AP_LEFT", "AP_HEIGHT", "AP_WIDTH", "AP_AL_TOP", "AL_LEFT", "AL_HEIGHT", "AL_WIDTH",
    "LANGUAGE_USED"};

}

// With no settings file, nothing is opened, the getters give the defaults and the setters change
// only memory.
TEST_F(SettingsTest, WithoutTheFileDefaultsStandAndNothingIsEverCreated)
{
    Settings& settings = load();
    EXPECT_FALSE(SettingsFile::IsOpen());
    EXPECT_EQ(settings.DbPath(), folder() + "/tfdb.mdb");
    EXPECT_EQ(settings.Placement(Settings::MfTop), 0);
    EXPECT_EQ(settings.LanguageUsed(), QString());
    // A negative placement such as -2000 is kept as given, not clamped to zero.
    settings.setPlacement(Settings::MfTop, -2000);
    settings.setDbPath("/elsewhere/school.mdb");
    EXPECT_EQ(settings.Placement(Settings::MfTop), -2000);
    // The file was absent at load, so none of the setters creates it.
    EXPECT_FALSE(QFile::exists(settingsPath()));
    // An empty path is not kept: the getter falls back to folder/tfdb.mdb again.
    settings.setDbPath("");
    EXPECT_EQ(settings.DbPath(), folder() + "/tfdb.mdb");
}

TEST_F(SettingsTest, RecordsOfEachVersion)
{
    // Version 0 takes the bare item after VERSION as the path. Version 1 reads the path and
    // SlWidth but not the language. Version 2 reads all three and turns an unknown or absent
    // language into "English". Version 3, or no VERSION item at all, reads nothing. An empty
    // dbPath in a row means the default path is expected.
    const struct {
        QStringList items;
        QString dbPath;
        qint32 slWidth;
        QString language;
    } cases[] = {
        {{item("VERSION", "0"), "/data/old.mdb"}, "/data/old.mdb", 0, ""},
        {{item("VERSION", "1"), item("{AD70A875-978D-4179-82CD-1728BD238204}", "/data/v1.mdb"),
          item("{6E55266D-B56C-41c7-8A58-67242E5ADD86}", "640"), item("LANGUAGE_USED", "Arabic")},
         "/data/v1.mdb", 640, ""},
        {{item("VERSION", "2"), item("{AD70A875-978D-4179-82CD-1728BD238204}", "/data/v2.mdb"),
          item("{6E55266D-B56C-41c7-8A58-67242E5ADD86}", "-2000"), item("LANGUAGE_USED", "Arabic")},
         "/data/v2.mdb", -2000, "Arabic"},
        {{item("VERSION", "2"), item("LANGUAGE_USED", "Klingon")}, "", 0, "English"},
        {{item("VERSION", "2")}, "", 0, "English"},
        {{item("VERSION", "3"), item("{AD70A875-978D-4179-82CD-1728BD238204}", "/data/v3.mdb"),
          item("MF TOP", "5")}, "", 0, ""},
        {{item("{AD70A875-978D-4179-82CD-1728BD238204}", "/data/none.mdb")}, "", 0, ""},
    };
    for (const auto& c : cases) {
        writeSettingsFile(c.items);
        Settings& settings = load();
        // Rows with an empty dbPath expect the default folder/tfdb.mdb.
        const QString expectedPath = c.dbPath.isEmpty() ? folder() + "/tfdb.mdb" : c.dbPath;
        EXPECT_EQ(settings.DbPath(), expectedPath) << qPrintable(c.items.join('|'));
        EXPECT_EQ(settings.Placement(Settings::SlWidth), c.slWidth) << qPrintable(c.items.join('|'));
        EXPECT_EQ(settings.LanguageUsed(), c.language) << qPrintable(c.items.join('|'));
        // Without this, the next case would query the instance built from the previous file.
        SettingsFile::Close();
        Settings::Destroy();
    }
}

TEST_F(SettingsTest, KeysMatchWithoutCaseAndTheLaterItemWins)
{
    // Keys match whatever their case, and of "mf top" 10 and "MF TOP" 20 the later one wins. An
    // empty value reads as 0. "AP_AL_TOP_EXTRA" is not taken for AP_AL_TOP, so AlTop stays 3.
    writeSettingsFile({item("version", "2"), item("mf top", "10"), item("MF TOP", "20"), item("Mf Left", "7"),
                       item("MF WIDTH", ""), item("AP_AL_TOP", "3"), item("AL_LEFT", "4"),
                       item("AP_AL_TOP_EXTRA", "99")});
    Settings& settings = load();
    EXPECT_EQ(settings.Placement(Settings::MfTop), 20);
    EXPECT_EQ(settings.Placement(Settings::MfLeft), 7);
    EXPECT_EQ(settings.Placement(Settings::MfWidth), 0);
    EXPECT_EQ(settings.Placement(Settings::AlTop), 3);
    EXPECT_EQ(settings.Placement(Settings::AlLeft), 4);
}

TEST_F(SettingsTest, AKeyWithoutValueReadsEmptyEvenWhenAnotherItemGivesOne)
{
    // The bare "MF TOP" item, which has no separator, outweighs the items with a value both before
    // it and after it, so MfTop reads 0 rather than 30.
    writeSettingsFile({item("VERSION", "2"), item("MF TOP", "10"), "MF TOP", item("MF TOP", "30")});
    EXPECT_EQ(load().Placement(Settings::MfTop), 0);
}

TEST_F(SettingsTest, AChangeRewritesExactlyTheThirtyFiveItemsInOrder)
{
    // A version-1 file with one known key and one unknown key, so the rewrite shows what is kept,
    // what is raised and what is dropped.
    writeSettingsFile({item("VERSION", "1"), item("MF TOP", "10"), item("UNKNOWN KEY", "kept?")});
    Settings& settings = load();
    // One change rewrites the whole file.
    settings.setPlacement(Settings::CsWidth, 333);

    const QStringList items = readSettingsFile();
    // The size is asserted first, so the indexing by FileKeys below cannot run past either list.
    ASSERT_EQ(items.size(), 35);
    for (int i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i].section(Value, 0, 0), FileKeys[i]);
    // The version is written as 2, the loaded MF TOP stays 10, the default path is written out,
    // the unknown key is dropped and the unset language is stored empty.
    EXPECT_EQ(items[0], item("VERSION", "2"));
    EXPECT_EQ(items[1], item(FileKeys[1], folder() + "/tfdb.mdb"));
    EXPECT_EQ(items[2], item("MF TOP", "10"));
    EXPECT_EQ(items[25], item(FileKeys[25], "333"));
    EXPECT_EQ(items[34], item("LANGUAGE_USED", ""));
}

TEST_F(SettingsTest, AnyTextRoundTripsThroughTheFile)
{
    writeSettingsFile({});
    // A path with non-ASCII characters, written and then read back through a fresh load.
    load().setDbPath(QString::fromUtf8("/m\xC3\xA9" "dia/\xD8\xB3\xD8\xAC\xD9\x84.mdb"));
    // Closing and destroying in between forces the second load() to read the text from disk.
    SettingsFile::Close();
    Settings::Destroy();
    EXPECT_EQ(load().DbPath(), QString::fromUtf8("/m\xC3\xA9" "dia/\xD8\xB3\xD8\xAC\xD9\x84.mdb"));
}

TEST_F(SettingsTest, AnEmptyFileStaysOpenAndTheFirstChangeFillsIt)
{
    // An empty file, unlike a missing one, is opened.
    writeSettingsFile({});
    Settings& settings = load();
    EXPECT_TRUE(SettingsFile::IsOpen());
    EXPECT_EQ(settings.DbPath(), folder() + "/tfdb.mdb");
    settings.setLanguageUsed("Arabic");
    // The first change fills all 35 items, with the language last.
    EXPECT_EQ(readSettingsFile().size(), 35);
    EXPECT_EQ(readSettingsFile().last(), item("LANGUAGE_USED", "Arabic"));
}

TEST_F(SettingsTest, ABadPlacementRaisesAndLeavesTheFileAlone)
{
    // "12x" is not a number, and 99999999999 lies outside the range a placement can hold; either
    // makes Load raise AppError without writing anything.
    for (const QString& bad : {QStringLiteral("12x"), QStringLiteral("99999999999")}) {
        const QStringList items{item("VERSION", "2"), item("MF TOP", bad)};
        writeSettingsFile(items);
        EXPECT_THROW(SettingsFile::Load(), AppError);
        EXPECT_EQ(readSettingsFile(), items);
        SettingsFile::Close();
        Settings::Destroy();
    }
    // Version 0 with no item after it leaves no path to read, so Load raises.
    writeSettingsFile({item("VERSION", "0")});
    EXPECT_THROW(SettingsFile::Load(), AppError);
}

TEST_F(SettingsTest, RandomBytesGiveTheDefaults)
{
    QFile file(settingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray noise(4096, '\0');
    // Fills 4096 bytes with random noise. Load must not raise on it, and the checks below expect
    // the defaults.
    for (char& byte : noise)
        byte = static_cast<char>(QRandomGenerator::global()->bounded(256));
    file.write(noise);
    file.close();
    Settings& settings = load();
    EXPECT_EQ(settings.DbPath(), folder() + "/tfdb.mdb");
    EXPECT_EQ(settings.Placement(Settings::MfTop), 0);
}

TEST_F(SettingsTest, AFileHeldByAnotherCopyIsReadAndLeftAlone)
{
    const QStringList items{item("VERSION", "2"), item("MF TOP", "10"), item("{AD70A875-978D-4179-82CD-1728BD238204}", "/school/office.mdb")};
    writeSettingsFile(items);
    const int otherCopy = ::open(QFile::encodeName(settingsPath()).constData(), O_RDWR);
    // LOCK_NB makes flock fail at once instead of waiting, and the assertion makes sure this
    // descriptor holds the lock before load() runs.
    ASSERT_EQ(::flock(otherCopy, LOCK_EX | LOCK_NB), 0);
    Settings& settings = load();
    // The file is read but not opened while another copy holds it.
    EXPECT_FALSE(SettingsFile::IsOpen());
    EXPECT_EQ(settings.DbPath(), "/school/office.mdb");
    EXPECT_EQ(settings.Placement(Settings::MfTop), 10);
    // The change stays in memory; the file keeps the other copy's items.
    settings.setPlacement(Settings::MfTop, 55);
    EXPECT_EQ(readSettingsFile(), items);
    // CheckStored raises because a change could not be stored.
    EXPECT_THROW(SettingsFile::CheckStored(), AppError);
    ::close(otherCopy);
}

TEST_F(SettingsTest, OnceTheOtherCopyHasEndedAChangeAskedAgainStoresEverySetting)
{
    writeSettingsFile({item("VERSION", "2"), item("MF TOP", "10")});
    const int otherCopy = ::open(QFile::encodeName(settingsPath()).constData(), O_RDWR);
    // Another copy holds the file while this copy loads and changes two settings.
    ASSERT_EQ(::flock(otherCopy, LOCK_EX | LOCK_NB), 0);
    Settings& settings = load();
    settings.setPlacement(Settings::MfTop, 55);
    settings.setLanguageUsed("Arabic");
    EXPECT_THROW(SettingsFile::CheckStored(), AppError);
    ::close(otherCopy);

    // Setting the same language again after the lock is gone is enough to take the file. All
    // settings in memory are then written, including MF TOP 55 from before the release.
    settings.setLanguageUsed("Arabic");
    EXPECT_NO_THROW(SettingsFile::CheckStored());
    EXPECT_TRUE(SettingsFile::IsOpen());
    EXPECT_FALSE(SettingsFile::HeldByAnotherCopy());
    const QStringList stored = readSettingsFile();
    EXPECT_TRUE(stored.contains(item("MF TOP", "55")));
    EXPECT_TRUE(stored.contains(item("LANGUAGE_USED", "Arabic")));
    // The file is this copy's now: a later change is stored as it is made.
    settings.setPlacement(Settings::MfTop, 77);
    // Once the file is open, each change is stored as it is made.
    EXPECT_TRUE(readSettingsFile().contains(item("MF TOP", "77")));
}

TEST_F(SettingsTest, ACopyThatTakesTheFileOverKeepsWhatTheOtherCopyStored)
{
    writeSettingsFile({item("VERSION", "2"), item("{AD70A875-978D-4179-82CD-1728BD238204}", "/school/old.mdb"),
                       item("MF TOP", "10"), item("AL_LEFT", "300"), item("LANGUAGE_USED", "English")});
    // The first copy changes the database location and the main window's place as it ends.
    RunningCopy first([] {
        // These changes run as the first copy ends, after the second copy has loaded the old file.
        Settings::instance().setDbPath("/school/new-term.mdb");
        Settings::instance().setPlacement(Settings::MfTop, 40);
    });
    // The second copy must see the file held; without this, the takeover below would not be
    // tested.
    ASSERT_TRUE(first.HoldsSettings()) << "the first copy did not hold the settings file";

    Settings& second = load();
    // The second copy loaded while the first still held the file.
    EXPECT_TRUE(SettingsFile::HeldByAnotherCopy());
    // Remembered only in memory, since the file is held by the first copy.
    second.setPlacement(Settings::AlLeft, 500);
    // End returns true once the first copy has ended and given up the file.
    ASSERT_TRUE(first.End());

    // This change takes the file over. Items the first copy stored stay, and the settings this
    // copy changed (language, AL_LEFT) are written over them.
    second.setLanguageUsed("Arabic");
    EXPECT_NO_THROW(SettingsFile::CheckStored());
    // The first copy's location and window place stay; the second copy's changes go over them.
    expectStored({item("{AD70A875-978D-4179-82CD-1728BD238204}", "/school/new-term.mdb"), item("MF TOP", "40"),
                  item("LANGUAGE_USED", "Arabic"), item("AL_LEFT", "500")});
    // This copy goes on with the database it opened at its start.
    EXPECT_EQ(second.DbPath(), "/school/old.mdb");

    // As the second copy ends, its main window stores its place.
    second.setPlacement(Settings::MfLeft, 12);
    // Setting MF TOP again makes it this copy's change, so 15 replaces the first copy's 40.
    second.setPlacement(Settings::MfTop, 15);
    // The file is open by now, so the placements are already stored before Close.
    SettingsFile::Close();
    expectStored({item("{AD70A875-978D-4179-82CD-1728BD238204}", "/school/new-term.mdb"), item("MF TOP", "15"),
                  item("MF LEFT", "12"), item("LANGUAGE_USED", "Arabic"), item("AL_LEFT", "500")});
}

TEST_F(SettingsTest, ACopyThatTakesTheFileOverKeepsTheLanguageTheOtherCopyChose)
{
    // The same stored record as in the previous test; here the first copy changes only the
    // language.
    writeSettingsFile({item("VERSION", "2"), item("{AD70A875-978D-4179-82CD-1728BD238204}", "/school/old.mdb"),
                       item("MF TOP", "10"), item("AL_LEFT", "300"), item("LANGUAGE_USED", "English")});
    // The first copy chooses another language and ends; this copy chooses none.
    RunningCopy first([] { Settings::instance().setLanguageUsed("Arabic"); });
    // Without the first copy holding the file, the takeover would not happen.
    ASSERT_TRUE(first.HoldsSettings()) << "the first copy did not hold the settings file";
    Settings& second = load();
    EXPECT_TRUE(SettingsFile::HeldByAnotherCopy());
    // Held in memory until the takeover.
    second.setPlacement(Settings::AlLeft, 500);
    ASSERT_TRUE(first.End());

    // A new database location is stored by taking the file over.
    second.setDbPath("/school/annex.mdb");
    // The takeover happens here through setDbPath, not through a language change.
    EXPECT_NO_THROW(SettingsFile::CheckStored());
    // The first copy's language stays in the file, but LanguageUsed in this copy still answers
    // "English".
    expectStored({item("LANGUAGE_USED", "Arabic"), item("{AD70A875-978D-4179-82CD-1728BD238204}", "/school/annex.mdb"),
                  item("AL_LEFT", "500")});
    // This copy goes on in the language it started with.
    EXPECT_EQ(second.LanguageUsed(), "English");

    // As the second copy ends, its main window stores its place.
    second.setPlacement(Settings::MfLeft, 12);
    // As in the previous test, setting a placement again makes it this copy's change.
    second.setPlacement(Settings::MfTop, 15);
    // The stored MF TOP becomes 15 and MF LEFT 12.
    SettingsFile::Close();
    expectStored({item("LANGUAGE_USED", "Arabic"), item("MF TOP", "15"), item("MF LEFT", "12"),
                  item("{AD70A875-978D-4179-82CD-1728BD238204}", "/school/annex.mdb"), item("AL_LEFT", "500")});
}

TEST_F(SettingsTest, ARecordThatCannotBeReadAtATakeoverLeavesThisCopysPictureOfTheFile)
{
    const struct {
        const char* name;
        QStringList items;
    } damaged[] = {
        {"a placement that is not a number", {item("VERSION", "2"), item("MF TOP", "12x")}},
        {"a placement past the number range", {item("VERSION", "2"), item("AL_WIDTH", "99999999999")}},
        {"a bad placement after good ones", {item("VERSION", "2"), item("MF TOP", "33"), item("AL_WIDTH", "wide")}},
        {"version 0 without a database path", {item("VERSION", "0")}},
    };
    for (const auto& d : damaged) {
        // Names the damaged record in any failure message.
        SCOPED_TRACE(d.name);
        writeSettingsFile({item("VERSION", "2"), item("{AD70A875-978D-4179-82CD-1728BD238204}", "/school/old.mdb"),
                           item("MF TOP", "10"), item("LANGUAGE_USED", "Arabic")});
        const int otherCopy = ::open(QFile::encodeName(settingsPath()).constData(), O_RDWR);
        // The test holds the lock, so load() reads the good record but leaves the file alone.
        ASSERT_EQ(::flock(otherCopy, LOCK_EX | LOCK_NB), 0);
        Settings& settings = load();
        settings.setPlacement(Settings::AlLeft, 500);
        // The other copy leaves a record no copy of the program writes, and ends.
        writeSettingsFile(d.items);
        ::close(otherCopy);

        // At the takeover the damaged record cannot be read. CheckStored does not raise, and this
        // copy's own picture is written instead: the loaded MF TOP 10 and language, the new path,
        // AL_LEFT 500, and AL_WIDTH as 0 rather than the bad value.
        settings.setDbPath("/school/annex.mdb");
        EXPECT_NO_THROW(SettingsFile::CheckStored());
        EXPECT_TRUE(SettingsFile::IsOpen());
        expectStored({item("{AD70A875-978D-4179-82CD-1728BD238204}", "/school/annex.mdb"), item("MF TOP", "10"),
                      item("AL_LEFT", "500"), item("AL_WIDTH", "0"), item("LANGUAGE_USED", "Arabic")});
        // The file is this copy's now: a later change is stored as it is made.
        settings.setPlacement(Settings::MfTop, 77);
        // After the takeover the file stays open, so MF TOP 77 is stored as it is set.
        expectStored({item("MF TOP", "77"), item("AL_LEFT", "500"), item("LANGUAGE_USED", "Arabic")});
        SettingsFile::Close();
        Settings::Destroy();
    }
}

TEST_F(SettingsTest, LanguageAnswersFromTheLanguageList)
{
    // The stored name "arabic" is matched to the list's "Arabic" section whatever its case.
    writeSettingsFile({item("VERSION", "2"), item("LANGUAGE_USED", "arabic")});
    Settings& settings = load();
    // The languages come back in the list's order.
    EXPECT_EQ(settings.LanguagesSupported(), (QStringList{"English", "Arabic"}));
    // The file name is the folder's lang directory, the given base name and the language's
    // extension.
    EXPECT_EQ(settings.LanguageFileName("main"), folder() + "/lang/main.ara");
    EXPECT_EQ(settings.LanguageCharset(), 178);
    EXPECT_EQ(settings.LanguageLocale(), 1025);
    EXPECT_TRUE(settings.LanguageRtl());
    EXPECT_TRUE(settings.FullErrorInfo());
    EXPECT_TRUE(settings.ErrorProcessingWithUI().toBool());
    // These error settings and the log path read as shown whatever the settings file holds.
    EXPECT_EQ(settings.LogFile(), folder() + "/korvid.log");
}

TEST_F(SettingsTest, WithoutALanguageOnlyTheCharsetAnswers)
{
    Settings& settings = load();
    // With no language chosen, the charset still answers 1, while LanguageFileName and LanguageRtl
    // raise.
    EXPECT_EQ(settings.LanguageCharset(), 1);
    EXPECT_THROW(settings.LanguageFileName("main"), AppError);
    EXPECT_THROW(settings.LanguageRtl(), AppError);
}

TEST_F(SettingsTest, BrokenLanguageListsNeverLeadOutOfTheFolder)
{
    const struct {
        QByteArray list;
        bool fileNameRaises;
        // The charset expected from each broken list.
        qint16 charset;
    } cases[] = {
        {"[English]\nextension=../../etc/passwd\ncharset=0\n", true, 0},
        {"[English]\nextension=/tmp/x\n", true, 1},
        {"[English]\ncharset=99999\n", true, 1},
        {"garbage without sections\n\x01\x02\xff", true, 1},
    };
    for (const auto& c : cases) {
        // Truncate replaces the previous case's list completely.
        QFile list(filePath("lang/settings"));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
        list.write(c.list);
        list.close();
        writeSettingsFile({item("VERSION", "2"), item("LANGUAGE_USED", "English")});
        Settings& settings = load();
        // The stored name stays "English" even when the list has no usable English section.
        EXPECT_EQ(settings.LanguageUsed(), "English");
        if (c.fileNameRaises) {
            EXPECT_THROW(settings.LanguageFileName("main"), AppError) << c.list.constData();
        }
        EXPECT_EQ(settings.LanguageCharset(), c.charset) << c.list.constData();
        SettingsFile::Close();
        Settings::Destroy();
    }
    // Without the list file there are no supported languages.
    QFile::remove(filePath("lang/settings"));
    EXPECT_TRUE(load().LanguagesSupported().isEmpty());
}

TEST_F(SettingsTest, SettingTheErrorSwitchLeavesTheFileUnchanged)
{
    const QStringList items{item("VERSION", "2"), item("MF TOP", "10")};
    writeSettingsFile(items);
    Settings& settings = load();
    // The switch changes only memory: the open file is not rewritten, unlike any other setter.
    settings.setErrorProcessingWithUI(false);
    EXPECT_FALSE(settings.ErrorProcessingWithUI().toBool());
    EXPECT_EQ(readSettingsFile(), items);
}
