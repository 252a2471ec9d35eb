#include "FormStudentList.h"
#include "FormStudentListColumns.h"

#include "ActionLoadPictureDB.h"
#include "ActionManager.h"
#include "ClassViewerData.h"
#include "Class.h"
#include "ClassIcons.h"
#include "ClassStudentDataCollection.h"
#include "ComponentObject.h"
#include "DayNumber.h"
#include "DubaiStudent.h"
#include "FormManager.h"
#include "IFeeManager.h"
#include "ListItemSelector.h"
#include "ModuleActionHelperClasses.h"
#include "ModuleActionHelperEnrolment.h"
#include "ModuleStart.h"
#include "ModuleStartWindows.h"
#include "PhotoCtrl.h"
#include "PictureHolder.h"
#include "Settings.h"
#include "SorterListView.h"
#include "RecordTableModel.h"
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

namespace StudentListColumns {

const ColumnDesign StudentColumns[] = {
    {"id", "ID", "Int", 33},
    {"firstname", "First Name", "Text", 96},
    {"secondname", "Second Name", "Text", 96},
    {"familyname", "Family Name", "Text", 96},
    {"phonehome", "Phone Home", "Text", 96},
    {"motherphone", "Mother Phone", "Text", 96},
    {"fatherphone", "Father Phone", "Text", 96},
    {"email", "EMail", "Text", 96},
    {"pobox", "P.O.Box", "Text", 96},
    {"fax", "Fax", "Text", 96},
    {"nationality", "Nationality", "Text", 96},
    {"fathersjob", "Fathers Job", "Text", 96},
    {"howtoknowaboutus", "How to know abou us?", "Text", 96},
    {"birthday", "Birthday Date", "DateTime", 96},
    {"town", "Town", "Text", 96},
};

const ColumnDesign ClassColumns[] = {
    {"classes", "Classes", "Text", 113},   {"finalmarks", "Final marks", "Text", 73},
    {"certificate", "Certif.no", "Int", 73}, {"start", "Start", "DateTime", 96},
    {"end", "End", "DateTime", 96},        {"teacher", "Teacher", "Text", 96},
    {"notes", "Notes", "Text", 200},
};

const std::pair<const char*, const char*> StatusPanels[] = {
    {"students", "Students"}, {"enrolled", "Enrolled"}, {"notenrolled", "Not Enrolled"}, {"oldenrolled", "Old Enrolled"}};

std::vector<RecordListModel::Column> ColumnsOf(const ColumnDesign* columns, int count)
{
    std::vector<RecordListModel::Column> result;
    for (int column = 0; column < count; ++column)
        result.push_back({QLatin1String(columns[column].header), ListSorting::KindNamed(QLatin1String(columns[column].kind))});
    return result;
}

void SetUpColumns(QTreeView* list, const ColumnDesign* columns, int count)
{
    for (int column = 0; column < count; ++column)
        list->setColumnWidth(column, columns[column].width);
    list->setAllColumnsShowFocus(true);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
}

QVariant StudentCell(Student& student, qint32 number, int column)
{
    const DubaiStudent& extended = student.ShownDubaiStudent();
    switch (column) {
    case 0:
        return number;
    case 1:
        return student.FirstName();
    case 2:
        return extended.m_SecondName;
    case 3:
        return student.Surname();
    case 4:
        return student.PhoneHome();
    case 5:
        return extended.m_PhoneMather;
    case 6:
        return extended.m_PhoneFather;
    case 7:
        return student.Email();
    case 8:
        return extended.m_POBox;
    case 9:
        return extended.m_Fax;
    case 10:
        return extended.m_Nationality;
    case 11:
        return extended.FathersJob;
    case 12:
        return extended.HowHear;
    case BirthdayColumn:
        return extended.m_DOB;
    default:
        return student.Town();
    }
}

QVariant ClassCell(const ClassRow& row, int column)
{
    switch (column) {
    case ClassesColumn:
        return row.record->ToString();
    case MarksColumn:
        return QString::number(row.marks->Mark1) + QLatin1Char('/') + QString::number(row.marks->Mark2);
    case CertificateColumn:
        return row.marks->CertNo;
    case StartColumn:
        return row.record->DateStart();
    case EndColumn:
        return row.record->DateEnd();
    case TeacherColumn:
        return row.record->TeacherName();
    default:
        return row.marks->Notes;
    }
}

bool Passes(qint32 filter, const Student& student, double today)
{
    const bool enrolled = ModuleActionHelper::IsEnrolled(student, today);
    const bool wasEnrolled = ModuleActionHelper::WasEnrolled(student, today);
    switch (filter) {
    case FormStudentList::FilterAll:
        return true;
    case FormStudentList::FilterEnrolled:
        return enrolled;
    case FormStudentList::FilterNotEnrolled:
        return !enrolled && !wasEnrolled;
    case FormStudentList::FilterOldEnrolled:
        return wasEnrolled && !enrolled;
    default:
        return false;
    }
}

}

using namespace StudentListColumns;

void FormStudentList::LoadStudents()
{
    m_Contents->Load();
}

void FormStudentList::RefreshList()
{
    picStudent->setPicture(QPixmap());
    FillList();
    m_classRows->setRows({});
    m_shownStudent.reset();
    if (m_studentRows->rowCount() > 0)
        lstStudents->setCurrentIndex(m_studentRows->index(0, 0));
}

void FormStudentList::FillList()
{
    qint32 running = 1;
    const bool searchResult = SearchResult();
    const QHash<qint32, qint32> numbers = searchResult ? StudentListLoading::StudentNumbers() : QHash<qint32, qint32>();
    const StudentListLoading::Students& held = m_Contents->Students();
    std::vector<StudentRow> rows;
    rows.reserve(held.size());
    const double today = Class::Today();
    for (qint32 index = 0; index < static_cast<qint32>(held.size()); ++index) {
        const Student& student = *held[index];
        if (m_FilterBySelection && student.id() != m_StudentSelector->SelectedID())
            continue;
        const qint32 number = searchResult ? numbers.value(student.id()) : running;
        ++running;
        if (!Passes(cmbFilter->currentIndex(), student, today))
            continue;
        // Read here, where a failure is reported, never while the row is drawn.
        held[index]->ShownDubaiStudent();
        rows.push_back({held[index], index, number});
    }
    m_studentRows->setRows(std::move(rows));
    ShowCounts();
}

void FormStudentList::ShowCounts()
{
    qint32 counts[4] = {0, 0, 0, 0};
    const double today = Class::Today();
    for (const std::shared_ptr<Student>& student : m_Contents->Students()) {
        const bool enrolled = ModuleActionHelper::IsEnrolled(*student, today);
        const bool wasEnrolled = ModuleActionHelper::WasEnrolled(*student, today);
        ++counts[0];
        counts[1] += enrolled ? 1 : 0;
        counts[2] += !enrolled && !wasEnrolled ? 1 : 0;
        counts[3] += wasEnrolled && !enrolled ? 1 : 0;
    }
    for (std::size_t panel = 0; panel < m_panels.size(); ++panel)
        m_panels[panel]->setText(
            QString::number(counts[panel]) + QLatin1Char(' ')
            + m_Lang.Text(QStringLiteral("Status"), QLatin1String(StatusPanels[panel].first),
                          QLatin1String(StatusPanels[panel].second)));
}

void FormStudentList::FillClasses(const std::shared_ptr<Student>& student)
{
    m_shownStudent = student;
    const auto marks = student->ClassStudentDataCollection();
    const double today = Class::Today();
    std::vector<ClassRow> rows;
    for (qint32 index = 0; index < static_cast<qint32>(student->Classes().size()); ++index) {
        const std::shared_ptr<Class>& studentClass = student->Classes()[index];
        rows.push_back({index, studentClass, marks->Find(student->id(), studentClass->id()), studentClass->Image(today)});
    }
    m_classRows->setRows(std::move(rows));
    m_ClassSorter->Resort();
}

void FormStudentList::OnRowSelected(const QModelIndex& current)
{
    if (!current.isValid())
        return;
    const std::shared_ptr<Student> student = m_Contents->Students().at(m_studentRows->RowAt(current.row()).index);
    FillClasses(student);
    if (!student->Picture()) {
        auto* command = dynamic_cast<ActionLoadPictureDB*>(ActionManager::instance().action(QStringLiteral("Load Picture")));
        if (command) {
            auto holder = std::make_shared<PictureHolder>();
            command->setStudentID(Variant(static_cast<qint64>(student->id())));
            command->Execute(Variant::FromObject(holder));
            student->setPicture(holder->picture);
        }
    }
    picStudent->setPictureData(student->Picture().value_or(QByteArray()));
    mnuEnrollIntoClass->setEnabled(true);
    mnuUnenrollFromClass->setEnabled(!student->Classes().empty());
}

void FormStudentList::SelectStudent(const Student& student)
{
    SelectStudentById(student.id());
}

void FormStudentList::SelectStudentById(qint32 id)
{
    const int row = m_studentRows->RowOfId(id);
    if (row < 0)
        return;
    lstStudents->setCurrentIndex(m_studentRows->index(row, 0));
    lstStudents->scrollTo(m_studentRows->index(row, 0));
}

void FormStudentList::SelectFirstStudent()
{
    if (!m_Contents->Students().empty())
        SelectStudent(*m_Contents->Students().front());
}

std::shared_ptr<Class> FormStudentList::SelectedClass() const
{
    const QModelIndex current = lstClasses->currentIndex();
    if (!current.isValid() || !m_shownStudent)
        return nullptr;
    return m_shownStudent->Classes().at(m_classRows->RowAt(current.row()).index);
}

void FormStudentList::OnStudentChanged(qint32 id)
{
    RefreshList();
    SelectStudentById(id);
}

void FormStudentList::ShowStoredStudent(qint32 id, bool reread)
{
    // Only the counts and the pane of that very student follow; another student's pane is never
    // repainted, and a row keeps its place (a stored student is never one gone meanwhile).
    ShowCounts();
    const std::shared_ptr<Student> selected = SelectedStudent();
    if (!reread || !selected || selected->id() != id)
        return;
    FillClasses(selected);
    m_ClassSelector->SelectListItem(false);
}

void FormStudentList::ShowChangedMarks(qint32 id, bool dropped)
{
    if (dropped)
        RebuildRows();
    const std::shared_ptr<Student> selected = SelectedStudent();
    if (!selected || selected->id() != id)
        return;
    FillClasses(selected);
    m_ClassSelector->SelectListItem(false);
}

void FormStudentList::RebuildRows()
{
    // The selected row's id, not its record place, which may be stale when this is called.
    const QModelIndex current = lstStudents->currentIndex();
    const QVariant selectedId = current.isValid() ? current.data(RecordListModel::IdRole) : QVariant();
    RefreshList();
    if (selectedId.isValid())
        SelectStudentById(selectedId.toInt());
}
