/*
 * Tests the course-title windows against the ClassLevels table. FormLevelReference keeps every
 * change in its list until it is saved. FormSelectClassLevels writes each add and delete to the
 * table at once. FormNewLevel asks for a new name. Each test seeds the table with storeTitles,
 * opens a window and drives it through child widgets and actions found by object name. It answers
 * the queued dialogs and message boxes, then compares the list shown with the live rows read back.
 * Some tests change the table between opening and saving, to stand for another copy of the program
 * working on the same database.
 */
#include "ActionManager.h"
#include "AppError.h"
#include "ClassLevel.h"
#include "ClassWindowsFixture.h"
#include "FormLevelReference.h"
#include "FormNewLevel.h"
#include "FormSelectClassLevels.h"
#include "ModalDialog.h"
#include "ModuleActionHelperClassLevels.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolBar>

namespace {

// Helpers shared by the editor and the chooser, which both hold their titles in a list named
// lstLevels and expose add, del, up, down and ref as actions.
class CourseTitlesTest : public ClassWindowsFixture {
protected:
    // Replaces the stored titles by rows of position (or NULL) and name.
    static void storeTitles(const QStringList& values)
    {
        // Deleting every row first means each call leaves exactly the given rows, so rows marked
        // deleted by an earlier step are gone too.
        execute("delete from ClassLevels");
        // The entries are joined into one statement: {"(0, 'Alpha')", "(1, 'Beta')"} becomes
        // "values (0, 'Alpha'), (1, 'Beta')".
        execute("insert into ClassLevels ([level], [name]) values " + values.join(", "));
    }

    static QStringList listed(const QDialog& window)
    {
        const auto* list = window.findChild<QListWidget*>("lstLevels");
        // Names are collected in display order, row 0 first, so a comparison checks the order as
        // well as the content.
        QStringList names;
        for (int row = 0; row < list->count(); ++row)
            names << list->item(row)->text();
        return names;
    }

    static void select(QDialog& window, int row)
    {
        // The current row is what the up, down and del actions act on.
        window.findChild<QListWidget*>("lstLevels")->setCurrentRow(row);
    }

    static void press(QDialog& window, const QString& button)
    {
        // Triggering the action directly works whether the window is shown or not, without finding
        // a toolbar button.
        window.findChild<QAction*>(button)->trigger();
    }

    static void click(QDialog& window, const QString& button) { DialogScripts::Click(&window, button); }

    // The next "New Class Name" dialog gets the name typed and OK pressed.
    void answerNewName(const QString& name)
    {
        // The handler runs when the next dialog opens. It checks the object name first, so a
        // different dialog appearing fails the test instead of being typed into.
        dialogs.queue([name](QDialog* dialog) {
            EXPECT_EQ(dialog->objectName(), "FormNewLevel");
            DialogScripts::Type(dialog, "txtLevelName", name);
            DialogScripts::Click(dialog, "btnSelect");
        });
    }

    // Only live rows, in insertion order, each read as "level|name". A title stored again
    // therefore shows as a new row at the end rather than in place.
    static Lines liveTitles() { return rows("select [level], [name] from ClassLevels where [deleted]=false order by rowid"); }
};

}

// Positions 0, 1, 3 and 7 leave gaps, Extra has no position, and Gamma at 2 is marked deleted.
TEST_F(CourseTitlesTest, TitlesLoadInOrderSkippingGapsAndKeepingUnnumberedOnesAfter)
{
    storeTitles({"(3, 'Delta')", "(NULL, 'Extra')", "(0, 'Alpha')", "(7, 'Eta')", "(1, 'Beta')"});
    execute("insert into ClassLevels ([level], [name], [deleted]) values (2, 'Gamma', 1)");

    // The deleted Gamma is not loaded, leaving five titles. The loader puts the unnumbered Extra
    // first, with level 0.
    const std::vector<ClassLevel> loaded = ModuleActionHelper::LoadClassLevels();
    ASSERT_EQ(loaded.size(), 5u);
    EXPECT_EQ(loaded.front().name, "Extra");
    EXPECT_EQ(loaded.front().level, 0);

    FormLevelReference editor;
    // The windows close the gaps and list the numbered titles by position, with the unnumbered one
    // after them.
    EXPECT_EQ(listed(editor), (QStringList{"Alpha", "Beta", "Delta", "Eta", "Extra"}));
    FormSelectClassLevels chooser;
    EXPECT_EQ(listed(chooser), listed(editor));
    // listLevels follows the loader's order, Extra first, each name wrapped in "***". The list
    // shown follows a different order.
    EXPECT_EQ(chooser.listLevels(), "***Extra***Alpha***Beta***Delta***Eta***");
    EXPECT_EQ(chooser.findChild<QListWidget*>("lstLevels")->currentRow(), 0);
}

TEST_F(CourseTitlesTest, TheEditorAddsRenamesReordersAndDeletesThenStoresTheWholeListAtOnce)
{
    storeTitles({"(0, 'Alpha')", "(1, 'Beta')", "(3, 'Delta')"});
    FormLevelReference editor;

    // The typed spaces are trimmed away: the list and, after Save, the stored row read "Gamma".
    answerNewName("  Gamma ");
    // Gamma is appended as row 3, after Alpha, Beta and Delta. One up then moves it above Delta.
    press(editor, "add");
    select(editor, 3);
    press(editor, "up");
    // A title is renamed by deleting it and adding the new name.
    boxes.queueAnswer(MessageBox::Answer::Yes);
    // One Yes is queued for each of the two questions the delete asks; both prompts are checked
    // below.
    boxes.queueAnswer(MessageBox::Answer::Yes);
    select(editor, 0);
    // Deleting Alpha leaves Beta, Gamma, Delta. Alpha One is then appended as row 3, and three ups
    // bring it to row 0.
    press(editor, "del");
    answerNewName("Alpha One");
    press(editor, "add");
    select(editor, 3);
    press(editor, "up");
    press(editor, "up");
    press(editor, "up");
    EXPECT_EQ(listed(editor), (QStringList{"Alpha One", "Beta", "Gamma", "Delta"}));
    EXPECT_EQ(boxes.prompts(), (QStringList{"Do you want to delete 'Alpha' ?", "Are you sure?"}));
    EXPECT_EQ(liveTitles(), (Lines{"0|Alpha", "1|Beta", "3|Delta"})) << "nothing is stored before Save";

    click(editor, "btnSelect");
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    // Positions are renumbered 0 to 3 from the list's order when it is saved.
    EXPECT_EQ(liveTitles(), (Lines{"0|Alpha One", "1|Beta", "2|Gamma", "3|Delta"}));
    // The 3 original rows, now marked deleted, plus 4 new ones make 7. The save rewrites the whole
    // list instead of updating rows in place.
    EXPECT_EQ(rows("select count(*) from ClassLevels"), Lines{"7"}) << "the old rows stay, marked deleted";
}

TEST_F(CourseTitlesTest, MovingPastEitherEndOrSavingUnchangedWritesNothing)
{
    storeTitles({"(0, 'Alpha')", "(1, 'Beta')"});
    // Every column, rowid included, so any rewrite of an unchanged list would show.
    const Lines before = rows("select rowid, * from ClassLevels");
    FormLevelReference editor;
    editor.show();
    select(editor, 0);
    // Up on the first row and down on the last leave the list as it was.
    press(editor, "up");
    select(editor, 1);
    press(editor, "down");
    EXPECT_EQ(listed(editor), (QStringList{"Alpha", "Beta"}));
    // Escape on an unchanged editor closes it without a question.
    QTest::keyClick(&editor, Qt::Key_Escape);
    EXPECT_TRUE(boxes.shown().empty()) << "nothing changed, so nothing is asked";
    EXPECT_FALSE(editor.isVisible());

    FormLevelReference again;
    // A save with nothing changed is accepted, yet the rows and their rowids stay as before.
    click(again, "btnSelect");
    EXPECT_EQ(again.result(), QDialog::Accepted);
    EXPECT_EQ(rows("select rowid, * from ClassLevels"), before);
}

TEST_F(CourseTitlesTest, LeavingWithChangesAsksWhetherToSaveThemFromCancelEscapeAndTheCloseBox)
{
    const struct {
        const char* name;
        std::function<void(FormLevelReference&)> leave;
        MessageBox::Answer answer;
        bool open;
        Lines stored;
    } cases[] = {
        {"Cancel, Yes", [](FormLevelReference& w) { click(w, "btnCancel"); }, MessageBox::Answer::Yes, false,
         {"0|Beta", "1|Alpha"}},
        {"Escape, No", [](FormLevelReference& w) { QTest::keyClick(&w, Qt::Key_Escape); }, MessageBox::Answer::No,
         false, {"0|Alpha", "1|Beta"}},
        {"close box, Cancel", [](FormLevelReference& w) { w.close(); }, MessageBox::Answer::Cancel, true,
         {"0|Alpha", "1|Beta"}},
        {"close box, Yes", [](FormLevelReference& w) { w.close(); }, MessageBox::Answer::Yes, false,
         {"0|Beta", "1|Alpha"}},
    };
    // Each case reseeds the table and moves Beta above Alpha, so the list always differs from what
    // is stored.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storeTitles({"(0, 'Alpha')", "(1, 'Beta')"});
        FormLevelReference editor;
        editor.show();
        select(editor, 1);
        press(editor, "up");
        // Boxes accumulate across cases, so the count is taken before leaving and compared after.
        const std::size_t asked = boxes.shown().size();
        boxes.queueAnswer(c.answer);
        c.leave(editor);
        ASSERT_EQ(boxes.shown().size(), asked + 1);
        EXPECT_EQ(boxes.shown().back().prompt, "The list was changed.\nDo you want to save changes?");
        EXPECT_EQ(boxes.shown().back().buttons, MessageBox::Buttons::YesNoCancel);
        // Cancel keeps the editor open and stores nothing. Yes stores the moved list and closes.
        // No closes and drops the change.
        EXPECT_EQ(editor.isVisible(), c.open);
        EXPECT_EQ(liveTitles(), c.stored);
    }
}

TEST_F(CourseTitlesTest, ASaveThatFailsLeavesTheStoredListAndTheEditorOpen)
{
    storeTitles({"(0, 'Alpha')", "(1, 'Beta')"});
    // The trigger aborts every insert, and the save inserts the new rows, so the save fails
    // partway.
    execute("create trigger refuse before insert on ClassLevels begin select raise(abort, 'injected'); end");
    FormLevelReference editor;
    editor.show();
    select(editor, 1);
    press(editor, "up");
    click(editor, "btnSelect");
    EXPECT_TRUE(editor.isVisible());
    // One box, the failure. Unchanged titles were not asked about.
    EXPECT_EQ(boxes.shown().size(), 1u) << "the failure is reported once";
    EXPECT_EQ(liveTitles(), (Lines{"0|Alpha", "1|Beta"}));
    // The user's order stays in the list, so the change can be saved again once the cause is gone.
    EXPECT_EQ(listed(editor), (QStringList{"Beta", "Alpha"}));
}

TEST_F(CourseTitlesTest, ANewNameIsRefusedWhenTakenInTheTableOrTheCallersList)
{
    // The doubled quotes store O'Brien's, so the last case checks a name with apostrophes against
    // the table, letter case aside.
    storeTitles({"(0, 'Alpha')", "(1, 'O''Brien''s')"});
    const struct {
        const char* typed;
        const char* levels;
        bool refused;
        bool ok;
        const char* name;
    } cases[] = {
        {"alpha", "**", true, false, ""},
        {"  Beta  ", "**Alpha**BETA**", true, false, ""},
        {"Beta", "**Alpha**", false, true, "Beta"},
        {"  Gamma ", "**", false, true, "Gamma"},
        {"   ", "**", false, false, ""},
        {"o'brien's", "**", true, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        FormNewLevel dialog;
        // The caller's names come in the "**name**" form. "**Alpha**BETA**" holds Alpha and BETA,
        // and "**" holds none.
        dialog.setLevels(c.levels);
        dialog.show();
        const std::size_t asked = boxes.shown().size();
        // The cases cover these outcomes: "alpha" is taken in the table; "  Beta  " trimmed
        // matches BETA in the caller's list; "Beta" is free in both; a blank name closes with OK
        // false and no box.
        DialogScripts::Type(&dialog, "txtLevelName", c.typed);
        DialogScripts::Click(&dialog, "btnSelect");
        EXPECT_EQ(boxes.shown().size(), asked + (c.refused ? 1 : 0));
        if (c.refused) {
            EXPECT_EQ(boxes.shown().back().prompt, "The level with such name already exists.");
        }
        // A refused name keeps the dialog open for another try; every other outcome closes it.
        EXPECT_EQ(dialog.isVisible(), c.refused);
        EXPECT_EQ(dialog.OK(), c.ok);
        if (c.ok) {
            EXPECT_EQ(dialog.LevelName(), c.name);
        }
    }
}

TEST_F(CourseTitlesTest, TheChooserAddsAndDeletesInTheTableAtOnceAndChoosesOne)
{
    storeTitles({"(0, 'Alpha')", "(1, 'Beta')"});
    FormSelectClassLevels chooser;
    // Order means nothing in the chooser, so its up action is hidden.
    EXPECT_FALSE(chooser.findChild<QAction*>("up")->isVisible());

    answerNewName("Ann's class");
    press(chooser, "add");
    // The chooser's add stores the title at once, with no position, and the apostrophe kept as
    // typed.
    EXPECT_EQ(liveTitles(), (Lines{"0|Alpha", "1|Beta", "NULL|Ann's class"}));
    EXPECT_EQ(listed(chooser), (QStringList{"Alpha", "Beta", "Ann's class"}));

    // A second row of the same name, in other letters' case, is added behind the chooser; ref
    // reloads so it is in the list.
    execute("insert into ClassLevels ([level], [name]) values (5, 'ALPHA')");
    press(chooser, "ref");
    select(chooser, 0);
    // Deleting Alpha removes both Alpha and ALPHA, and asks nothing.
    press(chooser, "del");
    EXPECT_EQ(liveTitles(), (Lines{"1|Beta", "NULL|Ann's class"})) << "every row of the name, letter case aside";
    EXPECT_EQ(boxes.shown().size(), 0u);

    EXPECT_EQ(listed(chooser), (QStringList{"Ann's class", "Beta"}));
    select(chooser, 0);
    // With Ann's class as the current row, Select sets OK and returns that name.
    click(chooser, "btnSelect");
    EXPECT_TRUE(chooser.OK());
    EXPECT_EQ(chooser.level(), "Ann's class");

    FormSelectClassLevels empty;
    // With no row selected, Select still accepts the dialog but reports OK false and an empty
    // name.
    empty.findChild<QListWidget*>("lstLevels")->clearSelection();
    click(empty, "btnSelect");
    EXPECT_FALSE(empty.OK());
    EXPECT_EQ(empty.level(), "");
    EXPECT_EQ(empty.result(), QDialog::Accepted);
}

TEST_F(CourseTitlesTest, TheChoosersDeletionOfATitleAnotherCopyDeletedIsRefusedAndTheStoredListShown)
{
    storeTitles({"(0, 'Alpha')", "(1, 'Beta')"});
    FormSelectClassLevels chooser;
    // Another copy of the program stores a list without this title after the chooser loaded.
    storeTitles({"(0, 'Alpha')", "(1, 'Gamma')"});
    const Lines theirs = liveTitles();
    select(chooser, 1);
    press(chooser, "del");
    // The deletion is refused through the error report with the title's name in it; nothing in the
    // table changes.
    EXPECT_EQ(boxes.prompts(), QStringList{"Error: The course title \"Beta\" no longer exists; it may have been "
                                           "deleted.\nSend bug report now?"});
    EXPECT_EQ(liveTitles(), theirs);
    // After the refusal the chooser shows the stored list, Gamma included.
    EXPECT_EQ(listed(chooser), (QStringList{"Alpha", "Gamma"}));
}

TEST_F(CourseTitlesTest, ASaveOverAnotherCopysListIsRefusedAndKeepsTheEditorAndItsChanges)
{
    storeTitles({"(0, 'Alpha')", "(1, 'Beta')"});
    FormLevelReference editor;
    editor.show();
    // Another copy of the program stores its own list after this editor loaded.
    storeTitles({"(0, 'Alpha')", "(1, 'Beta')", "(2, 'Gamma')"});
    const Lines theirs = liveTitles();
    select(editor, 1);
    press(editor, "up");
    click(editor, "btnSelect");

    // The changed stored list makes the save fail; the dialog is not accepted.
    EXPECT_NE(editor.result(), QDialog::Accepted);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.shown()[0].prompt.contains("The list of course titles was changed in another copy of the program after you opened it. Nothing was saved: open it again and repeat your changes."))
        << qPrintable(boxes.shown()[0].prompt);
    EXPECT_EQ(liveTitles(), theirs);
    // The editor keeps its moved order for the user to repeat.
    EXPECT_EQ(listed(editor), (QStringList{"Beta", "Alpha"}));

    // Read again, the change goes in.
    press(editor, "ref");
    // After ref the list is Alpha, Beta, Gamma, and moving Beta up and saving stores positions 0,
    // 1, 2 in that order.
    select(editor, 1);
    press(editor, "up");
    click(editor, "btnSelect");
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_EQ(liveTitles(), (Lines{"0|Beta", "1|Alpha", "2|Gamma"}));
}
