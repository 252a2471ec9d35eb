/*
 * Tests FormSchoolInfo, which shows and saves the school's row in table T02, and FormDbPath, which
 * edits the database path and can browse for a file. The fixture's constructor builds the database
 * from CoreSchema's steps, so T02 exists and starts empty. Helpers type into boxes by name, click
 * buttons, and read back both the dialog's texts and the stored rows, matching them by position
 * through Boxes and Columns.
 */
#include "Connection.h"
#include "DialogScripts.h"
#include "FileDialog.h"
#include "FormDbPath.h"
#include "FormSchoolInfo.h"
#include "MessageBoxRecorder.h"
#include "ProgramFolderFixture.h"
#include "RecordSetWrapper.h"
#include "Settings.h"
#include "CoreSchema.h"
#include "UpgradedDatabase.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Boxes and Columns are in the same order, so position i of a dialog's texts matches position i of
// a stored row.
const QStringList Boxes = {"txtName", "txtAddress1", "txtAddress2", "txtTown",
                           "txtCountry", "txtPostcode", "txtEmail", "txtWebsite"};
const QStringList Columns = {"name", "address1", "address2", "town", "country", "postcode", "email", "website"};

class SchoolDialogsTest : public ProgramFolderFixture {
protected:
    SchoolDialogsTest() { UpgradedDatabase::Make(databasePath(), CoreSchema::Steps()); }

    static QLineEdit* box(const QDialog& dialog, const QString& name) { return dialog.findChild<QLineEdit*>(name); }

    // Clearing first makes the text replace, not extend, what the box holds. keyClicks sends key
    // events, so the box's maximum length applies.
    static void type(QDialog& dialog, const QString& name, const QString& text)
    {
        QLineEdit* edit = box(dialog, name);
        ASSERT_NE(edit, nullptr) << qPrintable(name);
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    static void click(QDialog& dialog, const char* button)
    {
        QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
    }

    static QStringList shown(const FormSchoolInfo& dialog)
    {
        QStringList texts;
        for (const QString& name : Boxes)
            texts << box(dialog, name)->text();
        return texts;
    }

    // The rows of T02, each as its eight texts.
    static QList<QStringList> storedRows()
    {
        QList<QStringList> rows;
        RecordSetWrapper row(ModuleActionHelper::GetConnection().Execute("select * from T02"));
        // Each row is read column by column in Columns order, giving the same shape as shown().
        for (; row.Ready(); row.MoveNext()) {
            QStringList texts;
            for (const QString& column : Columns)
                texts << row.Value(column).toText();
            rows << texts;
        }
        return rows;
    }

    // Types the texts into the boxes from the top and saves.
    static void save(const QStringList& texts)
    {
        FormSchoolInfo dialog;
        // Fewer than eight texts leave the later boxes as the dialog loaded them. For example,
        // {"Greenfield College"} on an empty table saves seven empty columns.
        for (int index = 0; index < texts.size(); ++index)
            type(dialog, Boxes[index], texts[index]);
        click(dialog, "btnSave");
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }

    MessageBoxRecorder boxes;
};

}

TEST_F(SchoolDialogsTest, SavingTwiceLeavesOneRowThatTheDialogShowsWhenOpenedAgain)
{
    {
        FormSchoolInfo empty;
        // On an empty table, all eight boxes open empty.
        EXPECT_EQ(shown(empty), QStringList(8, QString()));
    }
    save({"Greenfield College", "1 Mill Lane", "", "Leeds", "UK", "LS1 4AB", "office@greenfield.example",
          "greenfield.example"});
    const QStringList second = {"Greenfield School", "2 Mill Lane", "Floor 3", "Leeds", "", "LS1 4AB", "", ""};
    save(second);
    // The second save replaces the first, so one row remains.
    EXPECT_EQ(storedRows(), QList<QStringList>{second});
    FormSchoolInfo reopened;
    EXPECT_EQ(shown(reopened), second);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(SchoolDialogsTest, CloseSavesNothingAndTheBoxesKeepTheirLengths)
{
    save({"Greenfield College"});
    FormSchoolInfo dialog;
    type(dialog, "txtName", "Another name");
    type(dialog, "txtTown", QString(60, 'x'));
    // Typing 60 characters keeps 50, and 55 in the e-mail box also stops at 50.
    EXPECT_EQ(box(dialog, "txtTown")->text(), QString(50, 'x'));
    type(dialog, "txtEmail", QString(55, 'e'));
    EXPECT_EQ(box(dialog, "txtEmail")->text().size(), 50);
    click(dialog, "btnCancel");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    ASSERT_EQ(storedRows().size(), 1);
    EXPECT_EQ(storedRows()[0][0], "Greenfield College");
}

TEST_F(SchoolDialogsTest, AFailedSaveIsRolledBackReportedAndLeavesTheDialogOpenWithWhatWasTyped)
{
    save({"Greenfield College"});
    // The trigger aborts every insert into T02 with the text "disk full", which the error box must
    // carry.
    ModuleActionHelper::GetConnection().Execute(
        "create trigger refuse_school before insert on T02 begin select raise(abort, 'disk full'); end");
    FormSchoolInfo dialog;
    dialog.show();
    type(dialog, "txtName", "Greenfield School");
    click(dialog, "btnSave");
    ASSERT_EQ(boxes.prompts().size(), 1);
    EXPECT_TRUE(boxes.prompts()[0].contains("disk full"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(box(dialog, "txtName")->text(), "Greenfield School");
    ASSERT_EQ(storedRows().size(), 1);
    EXPECT_EQ(storedRows()[0][0], "Greenfield College");
    // A transaction level of zero shows that the failed save's transaction was ended, not left
    // open.
    EXPECT_EQ(ModuleActionHelper::GetConnection().TransactionLevel(), 0);
}

TEST_F(SchoolDialogsTest, ThePathDialogReportsAChangeOnlyWhenThePathDiffersByMoreThanLetterCase)
{
    // Cases: the unchanged path, a path differing only in letter case, another path, an emptied
    // box, and another path followed by Cancel. Only the third and fourth count as a change.
    const QString initial = Settings::instance().DbPath();
    const struct {
        const char* name;
        QString typed;
        const char* button;
        bool changed;
    } cases[] = {
        {"unchanged", initial, "btnSelect", false},
        {"letter case only", initial.toUpper(), "btnSelect", false},
        {"another path", "/srv/school/tfdb.mdb", "btnSelect", true},
        {"emptied", "", "btnSelect", true},
        {"another path, cancelled", "/srv/school/tfdb.mdb", "btnCancel", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FormDbPath dialog;
        EXPECT_EQ(dialog.PathText(), initial);
        type(dialog, "txtPath", c.typed);
        click(dialog, c.button);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.OK(), c.changed);
        // PathText keeps what was typed even when Cancel was pressed.
        EXPECT_EQ(dialog.PathText(), c.typed);
    }
}

TEST_F(SchoolDialogsTest, BrowsingReplacesThePathWithTheChosenFileAndACancelKeepsTheTypedOne)
{
    std::vector<FileDialog::Request> asked;
    QString answer = "/srv/school/other.mdb";
    // For this scope, the file dialog seam records each request and returns answer; an empty
    // answer acts as a cancelled choice.
    ScopedSeam<QString(const FileDialog::Request&)> files(FileDialog::seam(), [&](const FileDialog::Request& request) {
        asked.push_back(request);
        return answer;
    });
    FormDbPath dialog;
    click(dialog, "btnBrowse");
    EXPECT_EQ(dialog.PathText(), "/srv/school/other.mdb");
    type(dialog, "txtPath", "/typed/path.mdb");
    // With an empty answer, browsing keeps the typed path instead of clearing it.
    answer.clear();
    click(dialog, "btnBrowse");
    EXPECT_EQ(dialog.PathText(), "/typed/path.mdb");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].title, "Select database location");
    // Only the first request's fields are checked; the second request is only counted.
    EXPECT_EQ(asked[0].filter, "All files (*.*);;Access files (*.mdb)");
    EXPECT_EQ(asked[0].folder, "");
    EXPECT_EQ(asked[0].owner, &dialog);
}

TEST_F(SchoolDialogsTest, ASaveOverAnotherCopysChangeIsRefusedAndKeepsTheDialogWithItsTexts)
{
    save({"Old School"});
    FormSchoolInfo dialog;
    // Another copy of the program stores its own change after this dialog loaded.
    {
        ado::Connection otherCopy;
        otherCopy.Open(databasePath());
        otherCopy.Execute("update T02 set name='Their School'");
    }
    type(dialog, "txtTown", "Leeds");
    click(dialog, "btnSave");

    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.shown()[0].prompt.contains("The school information was changed in another copy of the program"))
        << qPrintable(boxes.shown()[0].prompt);
    EXPECT_EQ(box(dialog, "txtTown")->text(), "Leeds");
    ASSERT_EQ(storedRows().size(), 1);
    EXPECT_EQ(storedRows()[0][0], "Their School");
    // The other copy's name stays, and the town typed here was not stored.
    EXPECT_EQ(storedRows()[0][3], "");
}
