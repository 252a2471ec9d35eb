/*
 * Runs ModuleStart::Main end to end with ProgramStartWindows, whose callback builds the main
 * window once the login succeeds. The fixture writes a version-2 settings file and a database with
 * one account, head/chief, and fixes the screen at 1280 by 800 through the Screen seam. Tests
 * close their TestMainWindow from a timer, and its close sets ModuleStart::ExitRequested. The
 * checks cover Main's result, which windows were shown and unloaded, whether the settings file is
 * still open, stored placements, cleanup of earlier runs' temporary folders, and the language of
 * Qt's own texts.
 */
#include "DialogScripts.h"
#include "MessageBox.h"
#include "MessageBoxRecorder.h"
#include "ModuleStart.h"
#include "ProgramStartWindows.h"
#include "ProgramFolderFixture.h"
#include "Screen.h"
#include "SecurityManager.h"
#include "Settings.h"
#include "SettingsFile.h"
#include "TempFolder.h"
#include "TestAccounts.h"
#include "WidgetSeams.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

namespace {

// Stands for the main window: its unload ends the run.
class TestMainWindow : public QWidget {
protected:
    void closeEvent(QCloseEvent* event) override
    {
        // Setting ExitRequested is how the test signals Main that the run is over.
        ModuleStart::ExitRequested = true;
        event->accept();
    }
};

// Stands for a list window that keeps its placement when it unloads.
class PlacedWindow : public QWidget {
public:
    // owner may be null to make an unowned window. unloadOrder is held by reference, so the list
    // must outlive the window.
    PlacedWindow(QWidget* owner, qint32 top, QStringList& unloadOrder)
        : QWidget(owner, Qt::Window), m_top(top), m_unloadOrder(unloadOrder)
    {
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // Every unload writes its own value under ApTop, so the window unloaded last decides what
        // is stored.
        Settings::instance().setPlacement(Settings::ApTop, m_top);
        m_unloadOrder << QString::number(m_top);
        event->accept();
    }

private:
    qint32 m_top;
    QStringList& m_unloadOrder;
};

class StartRoutineTest : public ProgramFolderFixture {
protected:
    StartRoutineTest()
    {
        writeSettingsFile({QStringLiteral("VERSION\x03") + "2"});
        makeDatabase(databasePath(), TestAccounts::Table({{"head", "chief", {4}}}));
    }

    QString placementInFile(const QString& key) const
    {
        // Records are a key and a value separated by character 3. This returns the first match's
        // value, or a null string if there is none.
        for (const QString& item : readSettingsFile()) {
            if (item.section(QChar(3), 0, 0) == key)
                return item.section(QChar(3), 1);
        }
        return QString();
    }

    MessageBoxRecorder boxes;
    DialogScripts dialogs;
    ScopedSeam<QSize()> screen{Screen::seam(), [] { return QSize(1280, 800); }};
};

}

TEST_F(StartRoutineTest, ARunEndsWhenTheMainWindowUnloads)
{
    dialogs.queue(DialogScripts::LogIn("head", "chief"));
    bool settingsOpenWhileRunning = false;
    ProgramStartWindows windows([&] {
        auto* window = new TestMainWindow();
        // Runs 20 ms after the window is made, from inside Main's event loop. Using the window as
        // context means the timer is dropped if the window is deleted first.
        QTimer::singleShot(20, window, [&, window] {
            // Shows that the settings file stays open for as long as the main window is up.
            settingsOpenWhileRunning = SettingsFile::IsOpen() && window->isVisible();
            window->close();
        });
        return window;
    });
    const int result = ModuleStart::Main(windows);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(settingsOpenWhileRunning);
    EXPECT_EQ(ModuleStart::ScreenWidth, 1280);
    EXPECT_EQ(ModuleStart::ScreenHeight, 800);
    EXPECT_EQ(ModuleStart::HelpFile, folder() + "/Help");
    EXPECT_EQ(dialogs.shown(), QStringList{"FormLogin"});
    EXPECT_EQ(SecurityManager::instance().CurrentGroups(), std::vector<int>{4});
    EXPECT_EQ(SecurityManager::instance().CurrentUserLogin(), "head");
    EXPECT_FALSE(SettingsFile::IsOpen());
    // Main leaves no top-level widgets behind.
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(StartRoutineTest, WindowsLeftOpenUnloadAfterTheMainWindowAndKeepTheirPlacement)
{
    dialogs.queue(DialogScripts::LogIn("head", "chief"));
    QStringList unloadOrder;
    ProgramStartWindows windows([&] {
        auto* window = new TestMainWindow();
        auto* first = new PlacedWindow(window, 111, unloadOrder);
        // One placed window is owned by the main window and shown, the other is unowned and
        // hidden. Both must still unload after the main window.
        auto* second = new PlacedWindow(nullptr, 222, unloadOrder);
        first->show();
        second->hide();
        QTimer::singleShot(20, window, [window, &unloadOrder] {
            unloadOrder << "main";
            window->close();
        });
        return window;
    });
    ModuleStart::Main(windows);
    ASSERT_EQ(unloadOrder.size(), 3);
    EXPECT_EQ(unloadOrder.first(), "main");
    // AP_TOP in the file holds the value of whichever placed window unloaded last.
    EXPECT_EQ(placementInFile("AP_TOP"), unloadOrder.last());
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

TEST_F(StartRoutineTest, ABadSettingsRecordIsReportedOnceAndTheRunEnds)
{
    // "top" is not a number, so reading this placement record fails. The run ends with one
    // internal-error box, before any main window exists, and the record is left as it was.
    writeSettingsFile({QStringLiteral("VERSION\x03") + "2", QStringLiteral("MF TOP\x03") + "top"});
    bool mainWindowMade = false;
    ProgramStartWindows windows([&] {
        mainWindowMade = true;
        return new TestMainWindow();
    });
    ModuleStart::Main(windows);
    EXPECT_FALSE(mainWindowMade);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.shown()[0].prompt.startsWith("Error: Internal error."));
    EXPECT_FALSE(SettingsFile::IsOpen());
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
    EXPECT_EQ(placementInFile("MF TOP"), "top");
}

TEST_F(StartRoutineTest, ALoginGivenUpEndsTheRunWithoutTheMainWindow)
{
    dialogs.queue(DialogScripts::PressCancel());
    bool mainWindowMade = false;
    ProgramStartWindows windows([&] {
        mainWindowMade = true;
        return new TestMainWindow();
    });
    const int result = ModuleStart::Main(windows);
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(mainWindowMade);
    EXPECT_EQ(dialogs.shown(), QStringList{"FormLogin"});
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_FALSE(SettingsFile::IsOpen());
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

TEST_F(StartRoutineTest, AStartRemovesTheWorkbooksEarlierRunsLeftBehind)
{
    const QTemporaryDir shared;
    const ScopedSeam<QString()> temporaryFolder{TempFolder::seam(), [&] { return shared.path(); }};
    const QString thisRun = TempFolder::Path();
    ASSERT_FALSE(thisRun.isEmpty());
    // The earlier run's folder is named like this run's, with its last six characters replaced by
    // "ended1". It holds a workbook and a run lock file.
    const QString earlierRun = QDir(shared.path()).filePath(QFileInfo(thisRun).fileName().chopped(6) + "ended1");
    ASSERT_TRUE(QDir().mkpath(earlierRun));
    for (const char* name : {"workbook-a1b2c3.xlsx", TempFolder::RunLockName}) {
        QFile file(QDir(earlierRun).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    dialogs.queue(DialogScripts::PressCancel());
    ProgramStartWindows windows([] { return new TestMainWindow(); });
    ModuleStart::Main(windows);
    EXPECT_FALSE(QFileInfo::exists(earlierRun));
    // The earlier folder is removed while this run's own folder survives.
    EXPECT_TRUE(QFileInfo(thisRun).isDir());
}

// From the login on, Qt's own texts, such as the buttons of every message box, are in the
// interface language the settings name.
TEST_F(StartRoutineTest, QtsOwnTextsFollowTheInterfaceLanguageFromTheLogin)
{
    for (const char* language : {"Arabic", "English"}) {
        SCOPED_TRACE(language);
        // Both singletons are dropped so that the next start rereads the settings file with the
        // new language.
        SecurityManager::Destroy();
        Settings::Destroy();
        writeSettingsFile({QStringLiteral("VERSION\x03") + "2", QStringLiteral("LANGUAGE_USED\x03") + language});
        QStringList buttons;
        dialogs.queue([&buttons](QDialog* login) {
            // Builds a Yes/No box owned by the login window and collects its button texts before
            // cancelling the login.
            const auto box = WidgetSeams::BuildMessageBox({QStringLiteral("Are you sure?"), MessageBox::Buttons::YesNo,
                                                MessageBox::Icon::Question, QStringLiteral("Tallowfield"), login});
            for (QAbstractButton* button : box->buttons())
                buttons << button->text();
            DialogScripts::PressCancel()(login);
        });
        ProgramStartWindows windows([] { return new TestMainWindow(); });
        ModuleStart::Main(windows);
        ASSERT_EQ(buttons.size(), 2);
        // Either English button text marks the box as English. This must hold only when the
        // language is English.
        const bool english = buttons.contains(QStringLiteral("&Yes")) || buttons.contains(QStringLiteral("&No"));
        EXPECT_EQ(english, QLatin1String(language) == QLatin1String("English")) << buttons.join(' ').toStdString();
    }
}
