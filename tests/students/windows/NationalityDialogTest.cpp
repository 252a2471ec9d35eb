/*
 * Tests the dialog that adds a nationality. The fixture fills the Nationalities table with known
 * rows, and `enter` shows a dialog, types a name and presses Enter. Each test then compares three
 * things against what they were before the dialog: the table rows, the message boxes recorded, and
 * the dialog's `OK()` and `id()`. The cases cover names that match or don't match a live row, a
 * failing insert followed by a retry, and leaving through Cancel or Escape.
 */
#include "Connection.h"
#include "FormNewNationality.h"
#include "MessageBoxRecorder.h"
#include "ModuleActionHelper.h"
#include "StudentDatabase.h"
#include "WithDialogs.h"

#include <QLineEdit>
#include <QTest>

namespace {

class NationalityDialogTest : public WithDialogs<StudentDatabase> {
protected:
    NationalityDialogTest()
    {
        // Every test starts from the same three rows. Ids 1 and 3 are live and id 2 is marked
        // deleted, so the cases can show that a deleted name counts as free.
        execute("delete from Nationalities");
        execute("insert into Nationalities (id, name, deleted) values (1, 'Emirati', 0), (2, 'Omani', 1), "
                "(3, 'Émirien', 0)");
    }

    // Types the name as a user would and presses Enter, which chooses OK.
    void enter(FormNewNationality& dialog, const QString& name)
    {
        dialog.show();
        auto* box = dialog.findChild<QLineEdit*>("txtNationality");
        box->setFocus();
        box->clear();
        // The whole name goes in as the text of one key event rather than key by key, so accented
        // letters such as "É" reach the box as typed.
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, name, Qt::NoModifier);
        QTest::keyClick(box, Qt::Key_Return);
    }

    // Each line reads "id|name|deleted", as the expected row built in the first test shows.
    static Lines names() { return rows("select id, name, deleted from Nationalities order by id"); }

    MessageBoxRecorder boxes;
};

}

TEST_F(NationalityDialogTest, ANameListedLetterCaseAndBlanksAsideIsRefusedAnyOtherAdded)
{
    const struct {
        const char* typed;
        bool added;
        bool refused;
    } cases[] = {
        {"Emirati", false, true},
        {"  eMIRATI  ", false, true},
        {"ÉMIRIEN", false, true},
        {"   ", false, false},
        {"", false, false},
        {"Omani", true, false},
        {" Côte d'Ivoire ", true, false},
    };
    // Each case gets a fresh dialog and compares against rows and box counts taken just before it,
    // so a row added by an earlier case (Omani) never upsets a later one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const Lines before = names();
        const std::size_t boxesBefore = boxes.shown().size();
        FormNewNationality dialog;
        enter(dialog, c.typed);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.OK(), c.added);
        // Only a refused name shows a box; a blank or empty name closes the dialog silently and
        // adds nothing.
        EXPECT_EQ(boxes.shown().size() - boxesBefore, c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_EQ(boxes.shown().back().prompt, "The specified nationality exists");
        }
        if (!c.added) {
            EXPECT_EQ(names(), before);
            continue;
        }
        Lines expected = before;
        // The stored name is the trimmed text with deleted 0. For example, " Côte d'Ivoire "
        // becomes "Côte d'Ivoire". "Omani" gets a new row while row 2 stays as it was, because
        // `before` already holds it.
        expected.push_back(std::to_string(dialog.id()) + "|" + QString(c.typed).trimmed().toStdString() + "|0");
        EXPECT_EQ(names(), expected);
        // The new row's id lies beyond the three seeded ids, so a deleted row is never reused.
        EXPECT_GT(dialog.id(), 3);
    }
}

TEST_F(NationalityDialogTest, AFailedInsertIsRolledBackReportedAndTheDialogKeepsTheName)
{
    const Lines before = names();
    FormNewNationality dialog;
    {
        // While this watch is in scope the insert fails, as the expected "disk I/O error" box
        // shows. Leaving the block before the retry lets the second Enter succeed.
        StatementWatch failing("insert into Nationalities");
        enter(dialog, "Kiwi");
    }
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.OK());
    EXPECT_EQ(dialog.findChild<QLineEdit*>("txtNationality")->text(), "Kiwi");
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.shown()[0].prompt.contains("disk I/O error"));
    // A level of 0 shows that the failed insert's transaction was rolled back, not left open.
    EXPECT_EQ(ModuleActionHelper::GetConnection().TransactionLevel(), 0);
    EXPECT_EQ(names(), before);

    // The box still holds "Kiwi", so pressing Enter again on the same dialog retries the same
    // name.
    QTest::keyClick(dialog.findChild<QLineEdit*>("txtNationality"), Qt::Key_Return);
    EXPECT_TRUE(dialog.OK()) << "the same name stored at the second try";
    EXPECT_EQ(names().back(), std::to_string(dialog.id()) + "|Kiwi|0");
}

TEST_F(NationalityDialogTest, CancelAndEscapeLeaveWithoutARow)
{
    const Lines before = names();
    // Key 0 stands for clicking Cancel; `Key_Escape` presses Escape in the box.
    for (const int key : {int(Qt::Key_Escape), 0}) {
        FormNewNationality dialog;
        dialog.show();
        auto* box = dialog.findChild<QLineEdit*>("txtNationality");
        box->setText("Maltese");
        if (key)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            QTest::mouseClick(dialog.findChild<QWidget*>("btnCancel"), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_FALSE(dialog.OK());
    }
    EXPECT_EQ(names(), before);
}
