/*
 * Tests the UI language chooser action end to end. Each fixture starts from a settings file
 * holding English, a database with two accounts, and the action registered in ActionManager. A
 * test logs in through a scripted login form, queues a script for the chooser dialog in dialogs,
 * and then runs the action by name with owner as its widget. When the dialog opens, the queued
 * script runs on it, and the test checks the setting in memory, the language item in the settings
 * file and the message boxes recorded by boxes. Scripts must be queued before the call that opens
 * their dialog, in the order the dialogs open. The last tests hold an exclusive flock on the
 * settings file to stand for another running copy of the program.
 */
#include "ActionManager.h"
#include "ActionUiLanguage.h"
#include "AppError.h"
#include "DialogScripts.h"
#include "MessageBoxRecorder.h"
#include "ProgramFolderFixture.h"
#include "LoginWindows.h"
#include "SecurityManager.h"
#include "Settings.h"
#include "SettingsFile.h"
#include "TestAccounts.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QTest>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Prefix that starts the language item in the settings file; storedLanguage returns the text after
// it as the stored language.
const QString LanguageItem = QStringLiteral("LANGUAGE_USED\x03");

class UiLanguageChooserTest : public ProgramFolderFixture {
protected:
    // Every test starts from English in the file; office is in group 3 and teacher in group 2, and
    // the permission test relies on teacher being refused where office is let in.
    UiLanguageChooserTest()
    {
        writeSettingsFile({QStringLiteral("VERSION\x03") + "2", LanguageItem + "English"});
        makeDatabase(databasePath(), TestAccounts::Table({{"office", "secret", {3}}, {"teacher", "chalk", {2}}}));
        ActionManager::instance().Add(std::make_unique<ActionUiLanguage>());
    }

    // The login script is queued first because Login opens the login form, which the queued script
    // then fills in and submits.
    void logInAs(const QString& login, const QString& password)
    {
        dialogs.queue(DialogScripts::LogIn(login, password));
        LoginWindows windows;
        ASSERT_TRUE(SecurityManager::instance().Login(windows));
    }

    // Runs the action by its registered name, passing owner so the tests can check it as the
    // chooser's parent and as the owner of the notice box.
    void runChooser() { ActionManager::instance().Execute("ActionUiLanguage", Variant::FromObject<QWidget*>(&owner)); }

    // Reads the settings file from disk on each call, so it shows what was written rather than the
    // setting in memory; returns an empty string when no language item is present.
    QString storedLanguage() const
    {
        for (const QString& item : readSettingsFile()) {
            if (item.startsWith(LanguageItem))
                return item.mid(LanguageItem.size());
        }
        return QString();
    }

    // Finds the combo box by object name; returns null if the dialog has none.
    static QComboBox* languages(QDialog* dialog) { return dialog->findChild<QComboBox*>("cmbLanguages"); }

    // The next chooser is answered by choosing Arabic and Save.
    void queueArabicSaved()
    {
        dialogs.queue([](QDialog* dialog) {
            languages(dialog)->setCurrentIndex(languages(dialog)->findText("Arabic"));
            DialogScripts::Click(dialog, "btnSave");
        });
    }

    // Widget passed to the action as its owner; it is checked as the dialog's parent and as the
    // notice's owner.
    QWidget owner;
    // The message boxes asked for during the test are read back through shown() and prompts().
    MessageBoxRecorder boxes;
    // Scripts queued here are run on dialogs in the order they open; shown() lists the names of
    // the dialogs opened, FormLogin first.
    DialogScripts dialogs;
};

}

TEST_F(UiLanguageChooserTest, OkStoresTheLanguageAndTellsOfTheRestart)
{
    logInAs("office", "secret");
    // Choosing Arabic twice checks that saving the language already in use still stores it and
    // still shows the notice; because each pass compares the combo's current text with
    // LanguageUsed, each pass also checks that the previous pass's choice is preselected.
    for (const QString language : {"Arabic", "Arabic", "English"}) {
        // Capturing language by reference works because runChooser runs the script within the same
        // pass, while the loop variable still exists.
        dialogs.queue([&](QDialog* dialog) {
            EXPECT_EQ(dialog->windowTitle(), "UI Language");
            EXPECT_EQ(dialog->parentWidget(), &owner);
            QComboBox* list = languages(dialog);
            ASSERT_EQ(list->count(), 2);
            EXPECT_EQ(list->itemText(0), "Arabic");
            EXPECT_EQ(list->itemText(1), "English");
            EXPECT_EQ(list->currentText(), Settings::instance().LanguageUsed());
            list->setCurrentIndex(list->findText(language));
            DialogScripts::Click(dialog, "btnSave");
        });
        // The count taken before the run lets the check require exactly one new box per pass.
        const std::size_t boxesBefore = boxes.shown().size();

        runChooser();

        EXPECT_EQ(Settings::instance().LanguageUsed(), language);
        EXPECT_EQ(storedLanguage(), language);
        ASSERT_EQ(boxes.shown().size(), boxesBefore + 1);
        const MessageBox::Request& notice = boxes.shown().back();
        EXPECT_EQ(notice.prompt, "New settings will take place after restarting the application");
        EXPECT_EQ(notice.buttons, MessageBox::Buttons::Ok);
        EXPECT_EQ(notice.icon, MessageBox::Icon::Information);
        EXPECT_EQ(notice.title, "Tallowfield");
        EXPECT_EQ(notice.owner, &owner);
    }
}

TEST_F(UiLanguageChooserTest, CancelEscapeOrTheCloseBoxChangeNothing)
{
    logInAs("office", "secret");
    // Each way of leaving is tried after Arabic is picked, so a way of leaving that saved anyway
    // would show up in the checks below.
    for (const DialogScripts::Script& leave :
         {DialogScripts::PressCancel(), DialogScripts::PressEscape(), DialogScripts::CloseBox()}) {
        dialogs.queue([&](QDialog* dialog) {
            languages(dialog)->setCurrentIndex(languages(dialog)->findText("Arabic"));
            leave(dialog);
        });
        runChooser();
    }
    // Four dialogs: the login form plus one chooser for each of the three ways of leaving.
    EXPECT_EQ(dialogs.shown().size(), 4);
    EXPECT_EQ(Settings::instance().LanguageUsed(), "English");
    EXPECT_EQ(storedLanguage(), "English");
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(UiLanguageChooserTest, ALanguageNotListedExactlyIsNotSelectedAndOkThenChangesNothing)
{
    logInAs("office", "secret");
    // Neither value matches a listed item exactly (the list holds Arabic and English), so the
    // combo starts with no selection; Save then keeps the value as it is and shows no notice.
    for (const QString language : {"Klingon", "english"}) {
        Settings::instance().setLanguageUsed(language);
        dialogs.queue([](QDialog* dialog) {
            EXPECT_EQ(languages(dialog)->currentIndex(), -1);
            DialogScripts::Click(dialog, "btnSave");
        });
        runChooser();
        EXPECT_EQ(Settings::instance().LanguageUsed(), language);
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(UiLanguageChooserTest, OnlySecretariesAndAboveMayChoose)
{
    // teacher is in group 2, which the action refuses, so runChooser must throw before any chooser
    // opens.
    logInAs("teacher", "chalk");
    try {
        runChooser();
        ADD_FAILURE() << "the chooser ran";
    } catch (const AppError& error) {
        EXPECT_EQ(error.number(), 666);
        EXPECT_EQ(error.description(), "Access denied");
    }
    // Only the login form opened, which shows the chooser dialog never appeared.
    EXPECT_EQ(dialogs.shown(), QStringList{"FormLogin"});
    EXPECT_EQ(storedLanguage(), "English");
}

namespace {

class ActionUiLanguageTest : public ProgramFolderFixture {};

}

TEST_F(ActionUiLanguageTest, TheCommandKeepsItsFixedName)
{
    ActionManager& actions = ActionManager::instance();
    auto command = std::make_unique<ActionUiLanguage>();
    command->setName("Languages");
    // setName has no effect: the action keeps the name ActionUiLanguage and is registered under
    // that name.
    EXPECT_EQ(command->name(), "ActionUiLanguage");
    actions.Add(std::move(command));
    EXPECT_EQ(actions.action("Languages"), nullptr);
    ASSERT_NE(actions.action("ActionUiLanguage"), nullptr);
    EXPECT_EQ(actions.action("ActionUiLanguage")->name(), "ActionUiLanguage");
}

TEST_F(UiLanguageChooserTest, BesideAnotherRunningCopyTheChoiceHoldsForThisRunAndTheUserIsTold)
{
    // Opening the settings file and taking an exclusive non-blocking flock on it stands for
    // another running copy; the assert requires that the lock was free.
    const int otherCopy = ::open(QFile::encodeName(settingsPath()).constData(), O_RDWR);
    ASSERT_EQ(::flock(otherCopy, LOCK_EX | LOCK_NB), 0);
    logInAs("office", "secret");
    EXPECT_TRUE(SettingsFile::HeldByAnotherCopy());
    EXPECT_EQ(Settings::instance().LanguageUsed(), "English");
    queueArabicSaved();
    try {
        // The choice is kept in memory for this run but is not written, and the action throws an
        // AppError whose description starts with the advice about the other copy.
        runChooser();
        ADD_FAILURE() << "nothing was told";
    } catch (const AppError& error) {
        EXPECT_EQ(error.number(), 666);
        EXPECT_TRUE(error.description().startsWith("Another copy of the program is running"));
    }
    // Arabic holds in memory while the file still says English.
    EXPECT_EQ(Settings::instance().LanguageUsed(), "Arabic");
    EXPECT_EQ(storedLanguage(), "English");
    ::close(otherCopy);

    // The advice works: with the other copy ended, choosing again stores the choice.
    queueArabicSaved();
    // Closing its only descriptor released the flock, so this run writes the file and throws
    // nothing.
    EXPECT_NO_THROW(runChooser());
    EXPECT_EQ(storedLanguage(), "Arabic");
}

TEST_F(UiLanguageChooserTest, ARecordTheOtherCopyLeftUnreadableIsTakenOverWithoutAnError)
{
    const int otherCopy = ::open(QFile::encodeName(settingsPath()).constData(), O_RDWR);
    ASSERT_EQ(::flock(otherCopy, LOCK_EX | LOCK_NB), 0);
    logInAs("office", "secret");
    EXPECT_TRUE(SettingsFile::HeldByAnotherCopy());
    // The other copy leaves a record no copy of the program writes, and ends.
    writeSettingsFile({QStringLiteral("VERSION\x03") + "2", QStringLiteral("MF TOP\x03") + "12x"});
    ::close(otherCopy);

    queueArabicSaved();
    // The record left behind does not stop the write: the run throws nothing and stores Arabic.
    EXPECT_NO_THROW(runChooser());
    EXPECT_EQ(storedLanguage(), "Arabic");
    // The restart notice is the only box, so the unreadable record raised no error box.
    EXPECT_EQ(boxes.prompts(), QStringList{"New settings will take place after restarting the application"});
}
