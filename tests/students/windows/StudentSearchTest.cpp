/*
 * Drives the student search dialog with queued dialog scripts and checks the first names the
 * result window lists, in order. The constructor registers only the search-preparation command and
 * seeds four students whose names and phones separate the cases. The first test covers each match
 * pattern, the And connector and the mother's-mobile box. The second test types or pastes phone
 * digits of other scripts. It expects each box to show them as given and the search to match the
 * Latin digits stored in the database.
 */
#include "FormStudentList.h"
#include "KeyStrokes.h"
#include "StudentDatabase.h"
#include "StudentSearch.h"
#include "StudentWindowCommands.h"
#include "WithDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeView>

namespace {

// `execute` and the `dialogs` queue are not declared here, so they come from the WithDialogs base.
class StudentSearchTest : public WithDialogs<StudentDatabase> {
protected:
    StudentSearchTest()
    {
        // Only the PrepareSearchSql entry of the window's command table is registered, so the
        // search runs with just that command.
        for (const CommandEntry& entry : StudentWindowCommands::Table()) {
            if (entry.name == StudentWindowCommands::PrepareSearchSql)
                RegisterCommands({entry});
        }
        // Bob's own mobile holds the number searched for on the mother's mobile box.
        execute("insert into Students (id, firstname, surname, mcellphone, phonemobile) values "
                "(1, 'Anna', 'Berg', '9000', null), (2, 'Hanna', 'Anberg', '0009', null), "
                "(3, 'Bob', 'Berg', null, '9000'), (4, 'Ann', 'Lind', null, null)");
    }

    // The first names the result window lists.
    static QStringList Found(const FormStudentList& result)
    {
        QStringList found;
        // Column 1 of the list is read as the first name, so the result keeps the list's row
        // order.
        const QAbstractItemModel* rows = result.findChild<QTreeView*>("lstStudents")->model();
        for (int row = 0; row < rows->rowCount(); ++row)
            found << rows->index(row, 1).data().toString();
        return found;
    }

    // Parent passed to each StudentSearch::Run; the fixture keeps it alive across every run of a
    // test.
    QWidget owner;
};

// `terms` pairs a box name with its text, `pattern` names the radio button to check, `useAnd` sets
// chkAnd, and `found` is the expected first names in list order.
struct SearchCase {
    const char* what;
    std::vector<std::pair<QString, QString>> terms;
    const char* pattern;
    bool useAnd;
    QStringList found;
};

// For example, "ann" under optXSX matches Anna, Hanna and Ann, so the match ignores case. "An"
// under optSX drops Hanna, and "na" under optXS drops Ann. The mobile case finds only Anna, so
// that box searches mcellphone rather than Bob's phonemobile.
const SearchCase Cases[] = {
    {"contains", {{"txtFirstname", "ann"}}, "optXSX", false, {"Anna", "Hanna", "Ann"}},
    {"begins with", {{"txtFirstname", "An"}}, "optSX", false, {"Anna", "Ann"}},
    {"ends with", {{"txtFirstname", "na"}}, "optXS", false, {"Anna", "Hanna"}},
    {"either term", {{"txtFirstname", "Ann"}, {"txtSurname", "Berg"}}, "optXSX", false, {"Anna", "Hanna", "Bob", "Ann"}},
    {"both terms", {{"txtFirstname", "Ann"}, {"txtSurname", "Berg"}}, "optXSX", true, {"Anna", "Hanna"}},
    {"mother's mobile", {{"txtPhonemobile", "9000"}}, "optXSX", false, {"Anna"}},
};

TEST_F(StudentSearchTest, EachPatternConnectorAndBoxFindsItsStudents)
{
    for (const SearchCase& c : Cases) {
        SCOPED_TRACE(c.what);
        // The script is queued before Run so it is waiting when the search dialog opens.
        dialogs.queue([&c](QDialog* dialog) {
            for (const auto& [box, text] : c.terms)
                DialogScripts::Type(dialog, box, text);
            dialog->findChild<QRadioButton*>(c.pattern)->setChecked(true);
            dialog->findChild<QCheckBox*>("chkAnd")->setChecked(c.useAnd);
            DialogScripts::Click(dialog, "btnSave");
        });

        std::unique_ptr<FormStudentList> result(StudentSearch::Run(&owner));

        // ASSERT stops the test here, as a null result would leave nothing to read.
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(Found(*result), c.found);
    }
}

TEST_F(StudentSearchTest, ThePhoneBoxesTakeTheDigitsOfAnyScriptTypedOrPasted)
{
    // Phones are stored in Latin digits, whatever keyboard typed them on the card.
    execute("update Students set phonehome='0551234' where id=1");
    // Anna's and Ann's home phones differ only in their first three digits, so the third case
    // expects both.
    execute("update Students set phonehome='0661234' where id=4");
    const struct {
        const char* box;
        QString typed;
        QString pasted;
        QStringList found;
    } cases[] = {
        {"txtPhonehome", "٠٥٥", "", {"Anna"}},
        {"txtPhonehome", "۰۶۶", "", {"Ann"}},
        {"txtPhonehome", "1٢٣4", "", {"Anna", "Ann"}},
        {"txtPhonemobile", "٩٠٠٠", "", {"Anna"}},
        {"txtPhonehome", "", "٥٥١", {"Anna"}},
        {"txtPhonemobile", "٠", "٠٩", {"Hanna"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.typed + "|" + c.pasted).toStdString());
        dialogs.queue([&c](QDialog* dialog) {
            // Showing and activating the dialog lets the simulated keystrokes and the paste reach
            // the focused box.
            dialog->show();
            QApplication::setActiveWindow(dialog);
            auto* box = dialog->findChild<QLineEdit*>(c.box);
            box->setFocus();
            KeyStrokes::Press({c.typed});
            if (!c.pasted.isEmpty()) {
                QGuiApplication::clipboard()->setText(c.pasted);
                QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            }
            // The box keeps the user's script, so any digit conversion is left to the search
            // itself.
            ASSERT_EQ(box->text(), c.typed + c.pasted) << "the box shows what the user gave it";
            // Return ends the dialog from the keyboard, after the typing or pasting.
            QTest::keyClick(box, Qt::Key_Return);
        });

        std::unique_ptr<FormStudentList> result(StudentSearch::Run(&owner));

        ASSERT_NE(result, nullptr);
        EXPECT_EQ(Found(*result), c.found);
    }
}

}
