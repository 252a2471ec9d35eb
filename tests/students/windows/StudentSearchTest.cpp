#include "FormStudentList.h"
#include "StudentDatabase.h"
#include "StudentSearch.h"
#include "StudentWindowCommands.h"
#include "WithDialogs.h"

#include <QCheckBox>
#include <QDialog>
#include <QRadioButton>
#include <QTreeView>

namespace {

class StudentSearchTest : public WithDialogs<StudentDatabase> {
protected:
    StudentSearchTest()
    {
        for (const CommandEntry& entry : StudentWindowCommands::Table()) {
            if (entry.name == StudentWindowCommands::PrepareSearchSql)
                RegisterCommands({entry});
        }
        // Bob's own mobile holds the number searched for on the mother's mobile box.
        execute("insert into Students (id, firstname, surname, mcellphone, phonemobile) values "
                "(1, 'Anna', 'Berg', '9000', null), (2, 'Hanna', 'Anberg', '0009', null), "
                "(3, 'Bob', 'Berg', null, '9000'), (4, 'Ann', 'Lind', null, null)");
    }

    QWidget owner;
};

struct SearchCase {
    const char* what;
    std::vector<std::pair<QString, QString>> terms;
    const char* pattern;
    bool useAnd;
    QStringList found;
};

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
        dialogs.queue([&c](QDialog* dialog) {
            for (const auto& [box, text] : c.terms)
                DialogScripts::Type(dialog, box, text);
            dialog->findChild<QRadioButton*>(c.pattern)->setChecked(true);
            dialog->findChild<QCheckBox*>("chkAnd")->setChecked(c.useAnd);
            DialogScripts::Click(dialog, "btnSave");
        });

        std::unique_ptr<FormStudentList> result(StudentSearch::Run(&owner));

        ASSERT_NE(result, nullptr);
        QStringList found;
        const QAbstractItemModel* rows = result->findChild<QTreeView*>("lstStudents")->model();
        for (int row = 0; row < rows->rowCount(); ++row)
            found << rows->index(row, 1).data().toString();
        EXPECT_EQ(found, c.found);
    }
}

}
