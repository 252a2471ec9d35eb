/*
 * Runs the program's start, ModuleStart::Main, against a database file built in one of several
 * ways, and checks whether the main window opens or exactly one error box appears instead.
 * StartFixture::make builds the file, the test writes the settings file that points at it and
 * scripts the first dialog, and MainWindowShows counts main-window shows through an
 * application-wide event filter. The fixture's file-dialog seam answers every request with one
 * fixed other path, so a failed start can be checked to repoint the settings file. A second suite
 * checks that the error box and the file dialog after it take the direction of the interface
 * language named in the settings file.
 */
#include "Connection.h"
#include "DamagedFile.h"
#include "FileDialog.h"
#include "MainWindowFixture.h"
#include "ModuleStart.h"
#include "ProgramStartWindows.h"
#include "Recordset.h"
#include "SettingsFile.h"
#include "WidgetSeams.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

namespace {

// Settings key for the database path; each settings item is a key and a value joined by character
// 3, as dbPathInFile splits them.
const QString DbPathKey = QStringLiteral("{AD70A875-978D-4179-82CD-1728BD238204}");
// The one account given to every database that gets accounts; the login script logs in with its
// login and password.
const TestAccount Head{"head", "chief", {4}};

enum class Database {
    Starting,
    StartingWithoutAccounts,
    DamagedTeachersTable,
    DamagedFirstPage,
    TextFile,
    Empty,
    Missing,
    Upgraded
};

// What a database beside the program is, and how the start goes on it.
struct StartCase {
    // Used as the instantiated test's name and by PrintTo.
    const char* name;
    Database database;
    // SQLite's read-only open stands for a file the user may not write: changing the file's
    // permissions would not stop a root user.
    bool readOnly;
    // The first line of the one box, the database's path standing for %1; empty for no box.
    QString box;
};

// Lets gtest print a failing case by its name.
void PrintTo(const StartCase& start, std::ostream* out)
{
    *out << start.name;
}

// Counts the main window's appearances on the screen, however briefly and whether or not its
// making was finished.
class MainWindowShows : public QObject {
public:
    // Installed on the application so events of every object pass through the filter; the
    // destructor removes it so that no later test is counted.
    MainWindowShows() { QCoreApplication::instance()->installEventFilter(this); }
    ~MainWindowShows() override { QCoreApplication::instance()->removeEventFilter(this); }

    int count = 0;

protected:
    // Counts a Show event only for a top-level widget whose object name is "MainForm"; returning
    // false passes every event on unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget && widget->isWindow() && widget->objectName() == "MainForm")
            ++count;
        return false;
    }
};

// Opens its own connection and reads the root page SQLite records for the table, so make can
// damage that table's page and no other.
qint64 rootPage(const QString& path, const QString& table)
{
    ado::Connection own;
    own.Open(path);
    return own.Execute("select rootpage from sqlite_master where name = '" + table + "'")->Value(0).toInteger();
}

class StartFixture : public MainWindowFixture {
protected:
    // Makes the database; gives the path the settings name for it.
    QString make(Database database) const
    {
        // Every case works on this one path; the Missing case leaves nothing there.
        const QString path = databasePath();
        switch (database) {
        case Database::Starting:
            // The Head account lets the normal login dialog run; StartingWithoutAccounts has none,
            // so the start asks for a first administrator.
            addAccountsTo(copyOfTheStartingDatabase());
            break;
        case Database::StartingWithoutAccounts:
            copyOfTheStartingDatabase();
            break;
        case Database::DamagedTeachersTable:
            addAccountsTo(copyOfTheStartingDatabase());
            // Damaged after the accounts go in, so their rows were written while the file was
            // whole.
            DamagePage(path, rootPage(path, "Teachers"));
            break;
        case Database::DamagedFirstPage:
            addAccountsTo(copyOfTheStartingDatabase());
            DamagePage(path, 1);
            break;
        case Database::TextFile: {
            QFile text(path);
            EXPECT_TRUE(text.open(QIODevice::WriteOnly));
            // Fifty copies of 19 bytes give a 950-byte text file, so this case differs from the
            // zero-byte Empty case.
            text.write(QByteArray("Class list\nAnn\nBob\n").repeated(50));
            break;
        }
        case Database::Empty: {
            QFile empty(path);
            // Opening write-only creates the file with no bytes in it.
            EXPECT_TRUE(empty.open(QIODevice::WriteOnly));
            break;
        }
        case Database::Missing:
            break;
        case Database::Upgraded:
            // Brought through every schema step and given Head; the helper's connection is then
            // closed so that the start opens the file on its own.
            UpgradedDatabase::Make(path, SchemaUpgrade::Steps());
            UpgradedDatabase::AddAccounts({Head});
            ModuleActionHelper::CloseConnection();
            break;
        }
        return path;
    }

    // QFile::copy keeps the source's permissions and will not overwrite an existing file; owner
    // read and write are set so that only the read-only open mode makes a case read-only.
    QString copyOfTheStartingDatabase() const
    {
        EXPECT_TRUE(QFile::copy(STARTING_DATABASE, databasePath()));
        QFile::setPermissions(databasePath(), QFile::ReadOwner | QFile::WriteOwner);
        return databasePath();
    }

    // Runs each statement TestAccounts::Rows gives for Head over a connection opened just for
    // this.
    static void addAccountsTo(const QString& path)
    {
        ado::Connection own;
        own.Open(path);
        for (const QString& statement : TestAccounts::Rows({Head}))
            own.Execute(statement);
    }

    // The path the settings file holds now, or an empty string when no item has the key.
    QString dbPathInFile() const
    {
        for (const QString& item : readSettingsFile()) {
            if (item.section(QChar(3), 0, 0) == DbPathKey)
                return item.section(QChar(3), 1);
        }
        return QString();
    }

    // Title of each file dialog the start opened, in order.
    QStringList fileDialogs;
    // For the fixture's lifetime every file dialog is recorded and answered with the same other
    // path, as if the user picked it.
    ScopedSeam<QString(const FileDialog::Request&)> fileDialog{FileDialog::seam(),
                                                               [this](const FileDialog::Request& request) {
                                                                   fileDialogs << request.title;
                                                                   return QStringLiteral("/school/other.mdb");
                                                               }};
};

class StartOnUnusableDatabaseTest : public StartFixture, public ::testing::WithParamInterface<StartCase> {};

}

// The run as the program makes it: the login, then the main window, whose load brings the
// database up to date. A database the program cannot work with is named in one box with what is
// wrong with the file; no main window opens, and another file may be chosen for the next start.
TEST_P(StartOnUnusableDatabaseTest, OneBoxSaysWhatFailedAndWhyAndNoMainWindowOpens)
{
    const StartCase& start = GetParam();
    const QString made = make(start.database);
    // A read-only case gives SQLite a URI with mode=ro; that URI is what the settings file holds
    // and what the box names as the path.
    const QString path = start.readOnly ? "file:" + made + "?mode=ro" : made;
    writeSettingsFile({QStringLiteral("VERSION\x03") + "2", DbPathKey + QChar(3) + path});
    // With no stored account the first dialog creates one, so it is given a login, the password
    // twice and a click on Save; every other case logs in as Head.
    if (start.database != Database::StartingWithoutAccounts) {
        dialogs.queue(DialogScripts::LogIn(Head.login, Head.password));
    } else {
        dialogs.queue([](QDialog* dialog) {
            DialogScripts::Type(dialog, "txtLogin", "head");
            DialogScripts::Type(dialog, "txtPassword", "chief");
            DialogScripts::Type(dialog, "txtConfirmPassword", "chief");
            DialogScripts::Click(dialog, "btnSave");
        });
    }
    bool mainWindowMade = false;
    bool mainWindowShown = false;
    // The factory marks the form as made, and 20 ms later records whether it is visible and closes
    // it, so the start can finish.
    ProgramStartWindows windows([&] {
        auto* form = new MainForm();
        mainWindowMade = true;
        QTimer::singleShot(20, form, [&, form] {
            mainWindowShown = form->isVisible();
            form->close();
        });
        return form;
    });

    // Made just before Main so that only shows during the start are counted.
    MainWindowShows shows;

    // Main returns 0 whether the start succeeds or stops at the box.
    EXPECT_EQ(ModuleStart::Main(windows), 0);

    // An empty box text marks a case the start must get through.
    const bool opens = start.box.isEmpty();
    EXPECT_EQ(mainWindowMade, opens);
    EXPECT_EQ(mainWindowShown, opens);
    EXPECT_EQ(shows.count, opens ? 1 : 0);
    // Whichever way the start ends, no window is left open and the settings file is closed.
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
    EXPECT_FALSE(SettingsFile::IsOpen());
    if (opens) {
        EXPECT_TRUE(boxes.shown().empty()) << qPrintable(boxes.prompts().join('\n'));
        EXPECT_TRUE(fileDialogs.isEmpty());
        // A good start keeps the path exactly as written, URI included.
        EXPECT_EQ(dbPathInFile(), path);
        return;
    }
    // Exactly one box, whose text is the case's line with %1 replaced by the path as written; e.g.
    // a read-only case shows "file:" + path + "?mode=ro".
    ASSERT_EQ(boxesShownSince(0), QStringList{start.box.arg(path)});
    EXPECT_FALSE(boxes.shown()[0].prompt.contains("Internal error"));
    // After the box one file dialog offers another file, and its answer is stored for the next
    // start.
    EXPECT_EQ(fileDialogs, QStringList{"Select database location"});
    EXPECT_EQ(dbPathInFile(), "/school/other.mdb");
}

INSTANTIATE_TEST_SUITE_P(
    Databases, StartOnUnusableDatabaseTest,
    ::testing::Values(
        StartCase{"NeverUpgradedAndReadOnly", Database::Starting, true,
                  "Error: The database cannot be brought up to date: the step \"school information\" failed because "
                  "the file %1 is read-only."},
        StartCase{"ReadOnlyBeforeTheFirstAdministrator", Database::StartingWithoutAccounts, true,
                  "Error: The database cannot be used because the file %1 is read-only."},
        StartCase{"DamagedTeachersTable", Database::DamagedTeachersTable, false,
                  "Error: The database cannot be brought up to date: the step \"staff columns\" failed because "
                  "the file %1 is damaged."},
        StartCase{"DamagedFirstPage", Database::DamagedFirstPage, false,
                  "Error: The database cannot be used because the file %1 is damaged."},
        StartCase{"NotADatabase", Database::TextFile, false,
                  "Error: The database cannot be used because the file %1 is not a database."},
        StartCase{"Empty", Database::Empty, false,
                  "Error: The database cannot be used because the file %1 is empty: it is not a database of this "
                  "program."},
        StartCase{"Missing", Database::Missing, false,
                  "Error: The database cannot be used because the file %1 does not exist."},
        // Reading is all the lists need: a file brought up to date before it became read-only serves.
        StartCase{"UpgradedAndReadOnly", Database::Upgraded, true, ""},
        StartCase{"NeverUpgradedAndWritable", Database::Starting, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// Interface language as written in the settings file, and the direction every box should read in
// for it.
struct LanguageCase {
    const char* language;
    Qt::LayoutDirection direction;
};

void PrintTo(const LanguageCase& start, std::ostream* out)
{
    *out << start.language;
}

class StartBoxTest : public StartFixture, public ::testing::WithParamInterface<LanguageCase> {};

}

// The box that tells why the database cannot be used comes before any window of the program; it
// reads in the interface language's direction as every later box does, and so does the choice of
// another file after it.
TEST_P(StartBoxTest, TheBoxBeforeAnyWindowReadsInTheInterfaceLanguagesDirection)
{
    const LanguageCase& start = GetParam();
    // A path of Arabic folder and file names where no file is made, so the start fails with the
    // Missing message.
    const QString path = filePath(QString::fromUtf8("بيانات المدرسة/الطلاب.mdb"));
    writeSettingsFile({QStringLiteral("VERSION\x03") + "2", DbPathKey + QChar(3) + path,
                       QStringLiteral("LANGUAGE_USED\x03") + start.language});
    std::vector<Qt::LayoutDirection> boxDirections;
    // Each time a box is shown, the message box built from the latest one is made and its layout
    // direction recorded.
    boxes.whileShown(
        [&] { boxDirections.push_back(WidgetSeams::BuildMessageBox(boxes.shown().back())->layoutDirection()); });
    std::vector<Qt::LayoutDirection> dialogDirections;
    // Replaces the fixture's seam for this test: it records the built dialog's direction and
    // answers with an empty string.
    const ScopedSeam<QString(const FileDialog::Request&)> chooser(
        FileDialog::seam(), [&](const FileDialog::Request& request) {
            dialogDirections.push_back(WidgetSeams::BuildFileDialog(request)->layoutDirection());
            return QString();
        });
    // Making the main window at all fails the test.
    ProgramStartWindows windows([] {
        ADD_FAILURE() << "the main window is made";
        return new QWidget();
    });

    EXPECT_EQ(ModuleStart::Main(windows), 0);

    // One box, the error line followed by the bug-report question.
    EXPECT_EQ(boxes.prompts(), QStringList{"Error: The database cannot be used because the file " + path
                                           + " does not exist.\nSend bug report now?"});
    // One box and one file dialog, each in the language's direction.
    EXPECT_EQ(boxDirections, std::vector<Qt::LayoutDirection>{start.direction});
    EXPECT_EQ(dialogDirections, std::vector<Qt::LayoutDirection>{start.direction});
}

INSTANTIATE_TEST_SUITE_P(Languages, StartBoxTest,
                         ::testing::Values(LanguageCase{"Arabic", Qt::RightToLeft},
                                           LanguageCase{"English", Qt::LeftToRight}),
                         [](const auto& info) { return std::string(info.param.language); });
