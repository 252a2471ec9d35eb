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
#include "ErrorManager.h"
#include "EventDispatcher.h"
#include "FormManager.h"
#include "IFeeManager.h"
#include "ListItemSelector.h"
#include "ModuleActionHelperClasses.h"
#include "ModuleActionHelperEnrolment.h"
#include "ModuleStart.h"
#include "ModuleStudentStorage.h"
#include "ModuleStartWindows.h"
#include "ModuleStudentClass.h"
#include "PhotoCtrl.h"
#include "PictureHolder.h"
#include "Settings.h"
#include "SorterListView.h"
#include "SplitterCtrl.h"
#include "Student.h"
#include "StudentListLoading.h"
#include "StudentListRegistry.h"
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
#include <QTreeWidget>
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

std::vector<FormStudentList*>& OpenLists()
{
    static std::vector<FormStudentList*> lists;
    return lists;
}

void SetUpColumns(QTreeWidget* list, const ColumnDesign* columns, int count)
{
    QStringList headers;
    for (int column = 0; column < count; ++column)
        headers << QLatin1String(columns[column].header);
    list->setHeaderLabels(headers);
    for (int column = 0; column < count; ++column) {
        list->headerItem()->setData(column, SorterListView::KindRole, QLatin1String(columns[column].kind));
        list->setColumnWidth(column, columns[column].width);
    }
    list->setRootIsDecorated(false);
    list->setAllColumnsShowFocus(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
}

void SetCell(QTreeWidgetItem* row, int column, const QString& text, const QVariant& raw)
{
    row->setText(column, text);
    row->setData(column, SorterListView::RawValueRole, raw);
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
    m_Students.clear();
    m_Students = StudentListLoading::Load(m_sql, m_parameters);
}

void FormStudentList::RefreshList()
{
    picStudent->setPicture(QPixmap());
    FillList();
    lstClasses->clear();
    m_shownStudent.reset();
    if (lstStudents->topLevelItemCount() > 0)
        lstStudents->setCurrentItem(lstStudents->topLevelItem(0));
}

void FormStudentList::FillList()
{
    {
        const QSignalBlocker blocker(lstStudents);
        lstStudents->clear();
    }
    qint32 counts[4] = {0, 0, 0, 0};
    qint32 running = 1;
    const bool searchResult = SearchResult();
    const QHash<qint32, qint32> numbers = searchResult ? StudentListLoading::StudentNumbers() : QHash<qint32, qint32>();
    QList<QTreeWidgetItem*> rows;
    const QSignalBlocker blocker(lstStudents);
    const double today = Class::Today();
    for (qint32 index = 0; index < static_cast<qint32>(m_Students.size()); ++index) {
        const Student& student = *m_Students[index];
        const bool enrolled = ModuleActionHelper::IsEnrolled(student, today);
        const bool wasEnrolled = ModuleActionHelper::WasEnrolled(student, today);
        ++counts[0];
        counts[1] += enrolled ? 1 : 0;
        counts[2] += !enrolled && !wasEnrolled ? 1 : 0;
        counts[3] += wasEnrolled && !enrolled ? 1 : 0;
        if (m_FilterBySelection && student.id() != m_StudentSelector->SelectedID())
            continue;
        const qint32 number = searchResult ? numbers.value(student.id()) : running;
        ++running;
        if (Passes(cmbFilter->currentIndex(), student, today))
            AddStudentRow(index, number);
    }
    for (std::size_t panel = 0; panel < m_panels.size(); ++panel)
        m_panels[panel]->setText(
            QString::number(counts[panel]) + QLatin1Char(' ')
            + m_Lang.Text(QStringLiteral("Status"), QLatin1String(StatusPanels[panel].first),
                          QLatin1String(StatusPanels[panel].second)));
}

void FormStudentList::AddStudentRow(qint32 index, qint32 number)
{
    Student& student = *m_Students[index];
    const DubaiStudent& extended = *student.DubaiStudent();
    auto* row = new QTreeWidgetItem(lstStudents);
    SetCell(row, 0, QString::number(number), number);
    row->setData(0, ListItemSelector::IdRole, student.id());
    row->setData(0, RecordIndexRole, index);
    const QString texts[] = {student.FirstName(),     extended.m_SecondName, student.Surname(),
                             student.PhoneHome(),     extended.m_PhoneMather, extended.m_PhoneFather,
                             student.Email(),         extended.m_POBox,      extended.m_Fax,
                             extended.m_Nationality,  extended.FathersJob,   extended.HowHear};
    for (int column = 1; column <= static_cast<int>(std::size(texts)); ++column)
        SetCell(row, column, texts[column - 1], texts[column - 1]);
    SetCell(row, BirthdayColumn, SorterListView::DateText(extended.m_DOB), extended.m_DOB);
    SetCell(row, BirthdayColumn + 1, student.Town(), student.Town());
}

void FormStudentList::FillClasses(const std::shared_ptr<Student>& student)
{
    lstClasses->clear();
    m_shownStudent = student;
    const auto marks = student->ClassStudentDataCollection();
    const double today = Class::Today();
    for (qint32 index = 0; index < static_cast<qint32>(student->Classes().size()); ++index) {
        const Class& studentClass = *student->Classes()[index];
        const auto entry = marks->Find(student->id(), studentClass.id());
        auto* row = new QTreeWidgetItem(lstClasses);
        SetCell(row, ClassesColumn, studentClass.ToString(), studentClass.ToString());
        row->setIcon(ClassesColumn, ClassIcons::StateIcon(style(), studentClass.Image(today)));
        row->setData(ClassesColumn, ListItemSelector::IdRole, studentClass.id());
        row->setData(ClassesColumn, RecordIndexRole, index);
        const QString finalMarks = QString::number(entry->Mark1) + QLatin1Char('/') + QString::number(entry->Mark2);
        SetCell(row, MarksColumn, finalMarks, finalMarks);
        SetCell(row, CertificateColumn, QString::number(entry->CertNo), entry->CertNo);
        SetCell(row, StartColumn, SorterListView::DateText(studentClass.DateStart()), studentClass.DateStart());
        SetCell(row, EndColumn, SorterListView::DateText(studentClass.DateEnd()), studentClass.DateEnd());
        SetCell(row, TeacherColumn, studentClass.TeacherName(), studentClass.TeacherName());
        SetCell(row, NotesColumn, entry->Notes, entry->Notes);
    }
    m_ClassSorter->Resort();
}

void FormStudentList::OnRowSelected(QTreeWidgetItem* row)
{
    if (!row)
        return;
    const std::shared_ptr<Student> student = m_Students.at(row->data(0, RecordIndexRole).toInt());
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
    for (int index = 0; index < lstStudents->topLevelItemCount(); ++index) {
        QTreeWidgetItem* row = lstStudents->topLevelItem(index);
        if (row->data(0, ListItemSelector::IdRole).toInt() == id) {
            lstStudents->setCurrentItem(row);
            lstStudents->scrollToItem(row);
            return;
        }
    }
}

void FormStudentList::SelectFirstStudent()
{
    if (!m_Students.empty())
        SelectStudent(*m_Students.front());
}

std::shared_ptr<Class> FormStudentList::SelectedClass() const
{
    const QTreeWidgetItem* row = lstClasses->currentItem();
    if (!row || !m_shownStudent)
        return nullptr;
    return m_shownStudent->Classes().at(row->data(ClassesColumn, RecordIndexRole).toInt());
}

void FormStudentList::OnStudentChanged(qint32 id)
{
    ReloadHeld(id, nullptr);
    RefreshList();
    SelectStudentById(id);
}

void FormStudentList::OnMarksChanged(Student* student, bool result)
{
    // Every window hears the event; the oldest stores the marks once and then updates them all.
    if (!result || !student || OpenLists().front() != this)
        return;
    ModuleStudentStorage::SaveMarks(*student);
    for (FormStudentList* list : std::vector<FormStudentList*>(OpenLists()))
        ErrorManager::instance().HandleErrorsOf([list, student] { list->ShowChangedMarks(student); });
}

void FormStudentList::ShowChangedMarks(Student* student)
{
    ReloadHeld(student->id(), student);
    const std::shared_ptr<Student> selected = SelectedStudent();
    if (!selected || selected->id() != student->id())
        return;
    FillClasses(selected);
    m_ClassSelector->SelectListItem(false);
}

void FormStudentList::ReloadHeld(qint32 id, const Student* keep)
{
    const auto held = [&](const std::shared_ptr<Student>& student) { return student->id() == id && student.get() != keep; };
    if (std::none_of(m_Students.begin(), m_Students.end(), held))
        return;
    const std::shared_ptr<Student> stored = StudentListLoading::Reload(id);
    if (!stored) {
        std::erase_if(m_Students, held);
        RebuildRows();
        return;
    }
    std::replace_if(m_Students.begin(), m_Students.end(), held, stored);
}

void FormStudentList::DropClass(qint32 classId)
{
    bool dropped = false;
    for (const std::shared_ptr<Student>& student : m_Students)
        dropped = std::erase_if(student->Classes(), [classId](const auto& held) { return held->id() == classId; }) > 0
                  || dropped;
    if (dropped)
        RebuildRows();
}

void FormStudentList::RebuildRows()
{
    // The selected row's id, not its record place, which may be stale when this is called.
    const QTreeWidgetItem* row = lstStudents->currentItem();
    const QVariant selectedId = row ? row->data(0, ListItemSelector::IdRole) : QVariant();
    RefreshList();
    if (selectedId.isValid())
        SelectStudentById(selectedId.toInt());
}
