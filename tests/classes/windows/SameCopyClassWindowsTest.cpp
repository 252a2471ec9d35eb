/*
 * Checks that two windows in one copy of the program, the Classes list and the class chooser, can
 * each save the same class without a message box, while a change made by another copy is still
 * refused. The fixture opens the list once under owner. Each step queues scripts for the modal
 * dialogs it will open before it triggers the action that opens them. Each loop pass resets the
 * class row and refreshes the list so both orders start alike. It then compares boxes and stored
 * rows against counts taken before the steps.
 */
#include "ActionManager.h"
#include "ClassViewerData.h"
#include "ClassWindowsFixture.h"
#include "FormClassList.h"
#include "ListSorting.h"
#include "ModuleActionHelperClasses.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QTreeView>
#include <vector>

namespace {

// Used as column indexes into lstClasses' model by cell.
enum Column { LevelColumn, StartColumn, EndColumn, TeacherColumn };

// The Classes list of one copy of the program stays open while the class chooser (as a student's
// enrolment opens it) edits the same class, each window saving its own change in turn.
class SameCopyClassWindows : public ClassWindowsFixture {
public:
    SameCopyClassWindows()
    {
        registerTeachers({{7, "Ann", "Lee"}});
        execute("insert into Teachers (id, firstname, surname) values (7, 'Ann', 'Lee')");
        classId = storeClass("Running", -1, 1);
        auto request = std::make_shared<ClassViewerData>();
        request->Mode = ClassViewerData::SingleList;
        request->Filter = ClassViewerData::RunningOrComing;
        request->parent = &owner;
        ActionManager::instance().Execute("Select Class", Variant::FromObject(request));
        list = owner.findChild<FormClassList*>();
    }

    static QTreeView* view(QWidget* window) { return window->findChild<QTreeView*>("lstClasses"); }
    static QString cell(QWidget* window, int column)
    {
        const QAbstractItemModel* rows = view(window)->model();
        // Returns a marker instead of a cell when the list doesn't hold exactly one row, so a
        // wrong row count shows in the failure message instead of reading the wrong index.
        return rows->rowCount() == 1 ? rows->index(0, column).data().toString() : QStringLiteral("(not one row)");
    }
    static void edit(QWidget* window)
    {
        // The edit action works on the current index, so the only row is selected first.
        view(window)->setCurrentIndex(view(window)->model()->index(0, 0));
        window->findChild<QAction*>("edit")->trigger();
    }

    // The chooser gives the class a teacher.
    void chooserSaves()
    {
        // The editor script is queued inside the chooser's script, ahead of edit(chooser), so it
        // is waiting when the editor opens from the chooser; the chooser is then cancelled,
        // leaving the save to the editor alone.
        dialogs.queue([this](QDialog* chooser) {
            dialogs.queue([](QDialog* editor) {
                auto* teachers = editor->findChild<QComboBox*>("txtTeacher");
                teachers->setCurrentIndex(teachers->findText("Ann Lee"));
                DialogScripts::Click(editor, "btnSave");
            });
            edit(chooser);
            DialogScripts::Click(chooser, "btnCancel");
        });
        // Opens the chooser, which the script queued above then drives.
        ModuleActionHelper::SelectClass(&owner, ClassViewerData::Chooser, ClassViewerData::RunningOrComing, {});
    }
    // The Classes list moves the class's last day.
    void listSaves()
    {
        dialogs.queue([](QDialog* editor) {
            editor->findChild<QDateEdit*>("txtEnd")->setDate(Today.addDays(30));
            DialogScripts::Click(editor, "btnSave");
        });
        edit(list);
    }
    void anotherCopySaves()
    {
        // Bumps rowversion from outside this copy, as a save elsewhere would, so the version this
        // copy holds goes stale.
        inAnotherCopy(QStringLiteral("update Classes set rowversion=rowversion+1, codeschool='Other' where id=%1").arg(classId));
    }

    QWidget owner;
    FormClassList* list = nullptr;
    qint32 classId = 0;
};

using Step = void (SameCopyClassWindows::*)();

}

TEST_F(SameCopyClassWindows, BothWindowsStoreTheirChangesInEitherOrderWithoutABox)
{
    const struct {
        const char* name;
        std::vector<Step> steps;
    } orders[] = {
        {"the chooser saves, then the list", {&SameCopyClassWindows::chooserSaves, &SameCopyClassWindows::listSaves}},
        {"the list saves, then the chooser", {&SameCopyClassWindows::listSaves, &SameCopyClassWindows::chooserSaves}},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(order.name);
        // The day value is formatted with 17 significant digits so the stored number keeps full
        // precision; resetting and refreshing gives each order the same starting row and list.
        execute(QStringLiteral("update Classes set idteacher=0, [end]=%1 where id=%2").arg(day(1), 0, 'g', 17).arg(classId));
        list->findChild<QAction*>("refresh")->trigger();
        // Only prompts raised after this point count, since both orders run in one fixture.
        const qsizetype before = boxes.prompts().size();
        for (Step step : order.steps)
            (this->*step)();

        EXPECT_EQ(boxes.prompts().mid(before), QStringList());
        // The [end]=day(30) column yields 1 only when the list's date reached the table, so "7|1"
        // checks that both saves survived together.
        EXPECT_EQ(rows(QStringLiteral("select idteacher, [end]=%1 from Classes where id=%2").arg(day(30), 0, 'g', 17).arg(classId)),
                  Lines{"7|1"});
        EXPECT_EQ(cell(list, TeacherColumn), "Ann Lee") << "the list shows the stored class";
        EXPECT_EQ(cell(list, EndColumn), ListSorting::DisplayText(ListSorting::Kind::DateTime, Variant::FromDate(day(30))));
    }
}

// Another copy's save is still refused where this copy saved the class too: the list follows
// only the saves of its own copy.
TEST_F(SameCopyClassWindows, AnotherCopysChangeIsStillRefusedAfterThisCopysOwnSaves)
{
    const struct {
        const char* name;
        std::vector<Step> before;
    } cases[] = {
        {"another copy saves, then the chooser", {&SameCopyClassWindows::anotherCopySaves, &SameCopyClassWindows::chooserSaves}},
        {"the chooser saves, then another copy", {&SameCopyClassWindows::chooserSaves, &SameCopyClassWindows::anotherCopySaves}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Resetting rowversion to 0 makes both cases start from the same version before the other
        // copy bumps it.
        execute(QStringLiteral("update Classes set idteacher=0, codeschool='S-Running', rowversion=0 where id=%1").arg(classId));
        list->findChild<QAction*>("refresh")->trigger();
        const std::size_t before = boxes.shown().size();
        for (Step step : c.before)
            (this->*step)();
        // Neither the chooser's save nor the other copy's write may raise a box here; the joined
        // prompts explain a failure.
        ASSERT_EQ(boxes.shown().size(), before) << boxes.prompts().join("\n---\n").toStdString();
        // The row as stored before the list saves, which the refused save must leave untouched.
        const Lines stored = rows(QStringLiteral("select * from Classes where id=%1").arg(classId));

        listSaves();

        // Exactly one new box: the list's save is refused because of the other copy's change.
        ASSERT_EQ(boxes.shown().size(), before + 1);
        EXPECT_TRUE(boxes.prompts().back().contains("was changed in another copy of the program"))
            << boxes.prompts().back().toStdString();
        EXPECT_EQ(rows(QStringLiteral("select * from Classes where id=%1").arg(classId)), stored);
    }
}
