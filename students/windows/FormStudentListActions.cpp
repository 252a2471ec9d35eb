/*
 * Carries out the student list's commands on the selected student and its classes: editing,
 * deleting, reports, fees, the ID card, enrolment and unenrolment, marks and the class journal.
 * Most commands hand the student to a named action or form through ActionManager or FormManager.
 * Deleting and changing enrolments go through RunShowingStored, which on failure reads the list
 * again and reselects the student. Enrolment changes build a new class list and pass it to
 * SaveClasses, which stores it and refills the classes pane.
 */
#include "FormStudentList.h"
#include "FormStudentListColumns.h"

#include "ActionManager.h"
#include "ActionNewStudent.h"
#include "ClassViewerData.h"
#include "Class.h"
#include "ClassIcons.h"
#include "ClassStudentDataCollection.h"
#include "ComponentObject.h"
#include "DayNumber.h"
#include "DubaiStudent.h"
#include "ErrorManager.h"
#include "FormManager.h"
#include "IFeeManager.h"
#include "ListItemSelector.h"
#include "ModuleActionHelper.h"
#include "ModuleActionHelperClasses.h"
#include "ModuleActionHelperEnrolment.h"
#include "ModuleStart.h"
#include "ModuleStudentStorage.h"
#include "ModuleStartWindows.h"
#include "PhotoCtrl.h"
#include "RecordId.h"
#include "SecurityManager.h"
#include "Settings.h"
#include "SorterListView.h"
#include "SplitterCtrl.h"
#include "Student.h"
#include "StudentListLoading.h"
#include "StudentSearch.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QScopeGuard>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeView>
#include <QUuid>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// The owner of the student card: the window at the root of this window's owners.
QWidget* RootOwner(QWidget* window)
{
    // Climbs the parent chain until a widget has no parent; a window without an owner is returned
    // as it is.
    while (window->parentWidget())
        window = window->parentWidget();
    return window;
}

}

using namespace StudentListColumns;

void FormStudentList::EditSelectedStudent()
{
    // Opens the student card without waiting, owned by the topmost window; with no selected row
    // nothing opens.
    if (const std::shared_ptr<Student> student = SelectedStudent())
        FormManager::instance().StartFormAsynch(QStringLiteral("FormStudent"),
                                                Variant::FromObject<QWidget*>(RootOwner(this)),
                                                Variant::FromObject(student));
}

void FormStudentList::DeleteSelectedStudent()
{
    const std::shared_ptr<Student> student = SelectedStudent();
    if (!student)
        return;
    // Both confirmations must be accepted; declining either leaves the list as it is.
    if (!ModuleStart::ConfirmTwice(QStringLiteral("Do you want to delete '") + student->ToString() + QStringLiteral("' ?")))
        return;
    // The lambda holds the student by reference, which is sound because it runs within this call
    // while the local pointer lives.
    RunShowingStored(*student, [&] {
        ActionManager::instance().Execute(QStringLiteral("Delete Student"), Variant::FromObject(student));
    });
    // Reads the students again so the deleted one's row goes; RefreshList then makes the first row
    // current.
    LoadStudents();
    RefreshList();
}

void FormStudentList::DeleteAndReselect()
{
    DeleteSelectedStudent();
    // DeleteSelectedStudent has already refreshed, and this refresh runs even when the delete was
    // declined; SelectFirstStudent then picks the first student in load order, and the first row
    // stays current when the filters hide that student.
    RefreshList();
    SelectFirstStudent();
}

void FormStudentList::Refresh()
{
    // Reloads and refills, then selects the first student in the query's order rather than the
    // first row of the sorted view.
    LoadStudents();
    RefreshList();
    SelectFirstStudent();
}

void FormStudentList::FindStudents()
{
    StudentSearch::Run(this);
}

void FormStudentList::SetSelectionFilter(bool on)
{
    // FillList reads this flag: while it is on, only the student with the selector's selected id
    // is listed.
    m_FilterBySelection = on;
    RefreshList();
    m_StudentSelector->SelectListItem(false);
}

void FormStudentList::PrintReport()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard restores the cursor however the report action ends, including when it throws.
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    ActionManager::instance().Execute(QStringLiteral("ActionReportStudentsInfo"), Variant());
}

void FormStudentList::AddNewStudent()
{
    ActionManager& actions = ActionManager::instance();
    actions.Execute(QStringLiteral("New Student"), Variant::FromObject<QWidget*>(this));
    // The result is read back from the registered command; a missing command, no student, or a
    // student still carrying NotStoredId leaves the list alone.
    const auto* command = dynamic_cast<const ActionNewStudent*>(actions.action(QStringLiteral("New Student")));
    if (!command || !command->Student() || command->Student()->id() == ado::NotStoredId)
        return;
    m_Contents->Append(command->Student());
    RefreshList();
    // RefreshList made the first row current; the new student is selected after it, but only when
    // the filters list that student.
    SelectStudent(*command->Student());
}

void FormStudentList::PrintTranscript()
{
    if (const std::shared_ptr<Student> student = SelectedStudent())
        ActionManager::instance().Execute(QStringLiteral("ActionPrintTranscript"), Variant::FromObject(student));
}

void FormStudentList::ShowStudentFees()
{
    const std::shared_ptr<Student> student = SelectedStudent();
    if (!student)
        return;
    // A missing or unregistered fee library fails at the creation and is reported by the caller.
    auto feeManager = com::ComponentObject<IFeeManager>::Create(QUuid::fromString(QLatin1String(FeeManagerClassId)));
    feeManager.Call([&](IFeeManager& fees) { fees.ShowFees(ModuleActionHelper::GetConnection(), student->id()); });
}

void FormStudentList::PrintStudentID()
{
    // Unlike the other forms opened here, this form takes the student before the owner.
    if (const std::shared_ptr<Student> student = SelectedStudent())
        FormManager::instance().StartFormAsynch(QStringLiteral("FormPrintStudentID"), Variant::FromObject(student),
                                                Variant::FromObject<QWidget*>(this));
}

void FormStudentList::EnrollIntoClass()
{
    // Asked before the chooser opens, as unenrolling asks before its questions.
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    const std::shared_ptr<Student> student = SelectedStudent();
    if (!student)
        return;
    // The ids of the student's present classes go to the chooser with the request.
    std::vector<qint32> enrolled;
    for (const auto& studentClass : student->Classes())
        enrolled.push_back(studentClass->id());
    const std::shared_ptr<Class> chosen = ModuleActionHelper::SelectClass(this, ClassViewerData::Chooser, ClassViewerData::RunningOrComing, enrolled);
    if (!chosen)
        return;
    // The chosen class is added to a local copy of the classes; the student itself changes only
    // through SaveClasses.
    std::vector<std::shared_ptr<Class>> classes = student->Classes();
    classes.push_back(chosen);
    SaveClasses(student, std::move(classes));
    // After the save, the chosen class's row is made current in the classes pane by its id.
    m_ClassSelector->setSelectedID(chosen->id());
    m_ClassSelector->SelectListItem(false);
}

void FormStudentList::UnenrollFromSelectedClass()
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    const std::shared_ptr<Student> student = SelectedStudent();
    const std::shared_ptr<Class> selected = SelectedClass();
    // The permission is demanded before this check, so it is asked for even when nothing is
    // selected.
    if (!student || !selected)
        return;
    if (!ModuleStart::ConfirmTwice(QStringLiteral("Do you want to unenroll '") + student->ToString()
                                   + QStringLiteral("' from the '") + selected->ToString() + QStringLiteral("'?")))
        return;
    // Keeps every class whose id differs from the selected one's; a class listed twice under that
    // id is removed entirely.
    std::vector<std::shared_ptr<Class>> classes;
    std::copy_if(student->Classes().begin(), student->Classes().end(), std::back_inserter(classes),
                 [&](const auto& studentClass) { return studentClass->id() != selected->id(); });
    SaveClasses(student, std::move(classes));
    m_ClassSelector->SelectListItem(true);
}

void FormStudentList::UnenrollFromAllClasses()
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    // The confirmation is asked even when no student is selected; in that case nothing is saved.
    if (!ModuleStart::ConfirmTwice(QStringLiteral("Do you want to remove all classes?")))
        return;
    if (const std::shared_ptr<Student> student = SelectedStudent()) {
        SaveClasses(student, {});
        m_ClassSelector->SelectListItem(true);
    }
}

void FormStudentList::SaveClasses(const std::shared_ptr<Student>& student, std::vector<std::shared_ptr<Class>> classes)
{
    // The new class list is captured by reference and stored in one call; FillClasses then shows
    // the student's classes as they stand after it.
    RunShowingStored(*student, [&] { ModuleStudentStorage::SaveEnrolments(*student, classes); });
    FillClasses(student);
    // The unenroll entry is enabled only while the student has at least one class left.
    mnuUnenrollFromClass->setEnabled(!student->Classes().empty());
}

void FormStudentList::RunShowingStored(const Student& student, const std::function<void()>& change)
{
    // The recovery runs only on failure: it reloads, refills and reselects the student by id; a
    // student no longer listed leaves the first row current.
    ModuleStart::ShowStoredOnFailure(change, [&] {
        LoadStudents();
        RefreshList();
        SelectStudent(student);
    });
}

void FormStudentList::ShowMarks(int row)
{
    const std::shared_ptr<Student> student = SelectedStudent();
    if (!student)
        return;
    // The classes pane's row maps, through its stored place, to the selected student's class; at()
    // throws if that place is out of range.
    const std::shared_ptr<Class> studentClass = student->Classes().at(m_classRows->RowAt(row).index);
    FormManager::instance().StartFormAsynch(QStringLiteral("FormMarksCert"), Variant::FromObject(student),
                                            Variant::FromObject(studentClass), Variant::FromObject<QWidget*>(this));
}

void FormStudentList::ShowClassJournal()
{
    // The action gets one list variant holding the class and this window as owner.
    if (const std::shared_ptr<Class> selected = SelectedClass())
        ActionManager::instance().Execute(
            QStringLiteral("Show class's students"),
            Variant(std::vector<Variant>{Variant::FromObject(selected), Variant::FromObject<QWidget*>(this)}));
}

void FormStudentList::ShowStudentMenu(const QPoint& point)
{
    // The menu opens only over a student row, at the click point mapped from the viewport to the
    // screen.
    if (lstStudents->indexAt(point).isValid())
        mnuStudentList->popup(lstStudents->viewport()->mapToGlobal(point));
}

void FormStudentList::ShowClassMenu(const QPoint& point)
{
    // With no student rows there is no menu; the unenroll entry is enabled only when the click hit
    // a class row.
    if (m_studentRows->rowCount() == 0)
        return;
    mnuUnenrolFromClassList->setEnabled(lstClasses->indexAt(point).isValid());
    mnuClassListMenu->popup(lstClasses->viewport()->mapToGlobal(point));
}
