#include "InterfaceLanguage.h"
#include "ProgramFolderFixture.h"
#include "Settings.h"

#include <QApplication>
#include <QFile>

namespace {

// Qt's untranslated text of the Yes button, as every message box asks for it.
QString yesButton()
{
    return QCoreApplication::translate("QPlatformTheme", "&Yes");
}

class InterfaceLanguageTest : public ProgramFolderFixture {
protected:
    // A language list of the shipped two languages and the extra sections, with the language chosen.
    void chooseLanguage(const QString& language, const QByteArray& extraSections = {})
    {
        QFile shipped(QStringLiteral(TALLOWFIELD_DATA_DIR "/lang/settings"));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        QFile list(filePath(QStringLiteral("lang/settings")));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
        list.write(shipped.readAll() + "\n" + extraSections);
        list.close();
        Settings::Destroy();
        Settings::instance().setLanguageUsed(language);
    }
};

}

TEST_F(InterfaceLanguageTest, QtsLanguageIsNamedByTheLanguageOrItsFileExtension)
{
    struct Case {
        const char* language;
        const char* extraSections;
        QLocale::Language expected;
    };
    const Case cases[] = {
        {"", "", QLocale::AnyLanguage},
        {"English", "", QLocale::English},
        {"Arabic", "", QLocale::Arabic},
        // A name Qt does not know: the extension is the language's three-letter code.
        {"Francais", "[Francais]\nextension=fra\nrtl=0\n", QLocale::French},
        {"Deutsch", "[Deutsch]\nextension=deu\nrtl=0\n", QLocale::German},
        {"Mine", "[Mine]\nextension=xyz\nrtl=0\n", QLocale::AnyLanguage},
        // A language without files of its own.
        {"Mine", "[Mine]\nrtl=0\n", QLocale::AnyLanguage},
        {"French", "[French]\nrtl=0\n", QLocale::AnyLanguage},
        {"Mine", "[Mine]\nextension=../fra\nrtl=0\n", QLocale::AnyLanguage},
        // Chosen once, since gone from the list.
        {"Klingon", "", QLocale::AnyLanguage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language + std::string(" / ") + c.extraSections);
        chooseLanguage(QLatin1String(c.language), c.extraSections);
        EXPECT_EQ(InterfaceLanguage::Language(), c.expected);
    }
}

TEST_F(InterfaceLanguageTest, QtsOwnTextsFollowTheLanguageAndAMissingCatalogueKeepsThemEnglish)
{
    struct Case {
        const char* language;
        const char* extraSections;
        bool translated;
    };
    // Welsh is a language Qt knows but ships no catalogue of its own texts for.
    const Case cases[] = {{"Arabic", "", true},
                          {"English", "", false},
                          {"Welsh", "[Welsh]\nextension=cym\nrtl=0\n", false},
                          {"", "", false},
                          {"Arabic", "", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        chooseLanguage(QLatin1String(c.language), c.extraSections);
        EXPECT_NO_THROW(InterfaceLanguage::InstallTranslations());
        EXPECT_EQ(yesButton() != QLatin1String("&Yes"), c.translated) << yesButton().toStdString();
        EXPECT_FALSE(yesButton().isEmpty());
        // The catalogue's reading direction would turn every window; the windows turn themselves.
        EXPECT_EQ(QGuiApplication::tr("QT_LAYOUT_DIRECTION"), QLatin1String("QT_LAYOUT_DIRECTION"));
        EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
    }
    InterfaceLanguage::RemoveTranslations();
    EXPECT_EQ(yesButton(), QLatin1String("&Yes"));
}

TEST_F(InterfaceLanguageTest, CalendarsNameMonthsInTheLanguageKeepingTheSystemsCountryWhenItSpeaksIt)
{
    struct Case {
        const char* system;
        const char* language;
        QLocale expected;
    };
    const Case cases[] = {
        {"en_GB", "English", QLocale(QLocale::English, QLocale::UnitedKingdom)},
        {"en_GB", "Arabic", QLocale(QLocale::Arabic)},
        {"ar_DZ", "Arabic", QLocale(QLocale::Arabic, QLocale::Algeria)},
        {"ar_DZ", "English", QLocale(QLocale::English)},
        {"de_DE", "", QLocale(QLocale::German, QLocale::Germany)},
        {"C", "English", QLocale::c()},
        {"C", "Arabic", QLocale(QLocale::Arabic)},
    };
    const QLocale previous;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.system) + " / " + c.language);
        QLocale::setDefault(QLocale(QLatin1String(c.system)));
        chooseLanguage(QLatin1String(c.language));
        EXPECT_EQ(InterfaceLanguage::CalendarLocale(), c.expected);
    }
    QLocale::setDefault(previous);
}
