#include "ClassJornal.h"
#include "ClassWindowsFixture.h"
#include "ErrorManager.h"
#include "FormClassJournal.h"
#include "FormNewClass.h"
#include "Matrix.h"
#include "ModuleActionHelper.h"
#include "QueryRows.h"
#include "RefusedSave.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

const QDate First(2010, 3, 1);
const QDate Last(2010, 3, 3);
constexpr qint32 Day1 = 10;

// What goes wrong between the opening and the save: another copy of the program changes the
// stored data (the statement, with %1 the class's id, %2 the student's and %3 the first class
// day), or the database refuses the statements holding a fragment.
struct Mishap {
    const char* name;
    const char* anotherCopy;
    const char* failing;
    const char* message;
    // What the changed field shows afterwards, when not what was typed: the journal takes the stored
    // value of a cell another copy changed, and keeps the user's other changes.
    const char* shownAfter = nullptr;
};

struct SavingWindow {
    const char* name;
    // Opens the window on the class and changes one value as a user would.
    std::function<std::unique_ptr<QDialog>(const std::shared_ptr<Class>&)> open;
    // The user's save; the questions it asks first are answered Yes.
    std::function<void(QDialog*)> save;
    int questions;
    // The changed value as the window shows it.
    std::function<QString(QDialog*)> shown;
    const char* changed;
    std::vector<Mishap> mishaps;
};

class FailedSavesTest : public ClassWindowsFixture {
protected:
    static Lines stored() { return TableRows({"Classes", "Attendance", "Exams"}); }
};

}

TEST_F(FailedSavesTest, ARefusedOrFailedSaveIsReportedOnceAndKeepsTheWindowWithTheChange)
{
    // The main window's timer ticks while the box waits for the user, as in the running program.
    boxes.whileShown([] { ErrorManager::instance().HandleErrorsOf([] {}); });
    const SavingWindow windows[] = {
        {"class dialog",
         [](const std::shared_ptr<Class>& record) -> std::unique_ptr<QDialog> {
             auto dialog = std::make_unique<FormNewClass>();
             dialog->setClass(record);
             dialog->show();
             DialogScripts::Type(dialog.get(), "txtSchoolCode", "S-9");
             return dialog;
         },
         [](QDialog* dialog) { QTest::mouseClick(dialog->findChild<QPushButton*>("btnSave"), Qt::LeftButton); }, 0,
         [](QDialog* dialog) { return dialog->findChild<QLineEdit*>("txtSchoolCode")->text(); }, "S-9",
         {{"saved by another copy", "update Classes set rowversion=rowversion+1 where id=%1", nullptr,
           "was changed in another copy of the program"},
          {"deleted by another copy", "update Classes set [deleted]=true where id=%1", nullptr, "no longer exists"},
          {"refused by the database", nullptr, "update Classes set", "disk I/O error"}}},
        {"journal",
         [](const std::shared_ptr<Class>& record) -> std::unique_ptr<QDialog> {
             auto journal = std::make_unique<FormClassJournal>();
             journal->setClass(record);
             journal->resize(1000, 400);
             journal->show();
             ClassJornal* grid = journal->Grid();
             QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(Day1, 1).center());
             return journal;
         },
         [](QDialog* journal) { journal->close(); }, 1,
         [](QDialog* journal) { return static_cast<FormClassJournal*>(journal)->Grid()->DataSource()->CellValue(Day1, 1); },
         "P",
         {{"saved by another copy",
           "insert into Attendance (idclass, idstudent, [date], idoption, [desc]) values (%1, %2, %3, 4, '')", nullptr,
           "changed cells of the journal of the class \"English 1\"", "A"},
          {"refused by the database", nullptr, "insert into Attendance", "disk I/O error"}}},
    };
    for (const SavingWindow& w : windows) {
        for (const Mishap& m : w.mishaps) {
            SCOPED_TRACE(std::string(w.name) + ", " + m.name);
            const std::shared_ptr<Class> record = storeJournalClass("English 1", "Mon-Wed-Fri", First, Last);
            const qint32 ann = enrol(record, "Ann", "Lee");
            const std::unique_ptr<QDialog> window = w.open(record);
            if (m.anotherCopy)
                inAnotherCopy(QString::fromLatin1(m.anotherCopy)
                                  .replace("%1", QString::number(record->id()))
                                  .replace("%2", QString::number(ann))
                                  .replace("%3", QString::number(dayOf(First))));
            const Lines before = stored();
            ASSERT_TRUE(SaveReportedOnce(boxes, ModuleActionHelper::GetConnection(), m.failing, m.message,
                                         [&] { w.save(window.get()); }, w.questions));
            EXPECT_TRUE(window->isVisible());
            EXPECT_EQ(w.shown(window.get()), QLatin1String(m.shownAfter ? m.shownAfter : w.changed));
            EXPECT_EQ(stored(), before);
            window->hide();
        }
    }
}
