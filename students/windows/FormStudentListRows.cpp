/*
 * LoadStudents hands loading to the contents. RefreshList clears the photo and the classes pane,
 * refills the rows through FillList using the filter combo's index and the selection filter, and
 * makes the first row current. OnRowSelected, given the current row, fills the classes pane and
 * the photo of that student. Notices of stored changes either rebuild the rows while keeping the
 * selected id or only renew the counts, and they refill the classes pane when they concern the
 * selected student.
 */
#include "FormStudentList.h"
#include "FormStudentListColumns.h"

#include "Class.h"
#include "ClassStudentDataCollection.h"
#include "ListItemSelector.h"
#include "PhotoCtrl.h"
#include "SorterListView.h"
#include "Student.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTreeView>

// The window's part that shows what its contents hold: the student rows with their numbers under
// the filters, the counts, the selected student's classes and photo, and what the contents' changes
// make of them.

using namespace StudentListColumns;

void FormStudentList::LoadStudents()
{
    m_Contents->Load();
}

void FormStudentList::RefreshList()
{
    // The photo, the classes pane and the shown student are cleared first, so nothing of the old
    // selection stays when the list ends up empty.
    picStudent->setPicture(QPixmap());
    FillList();
    m_classRows->setRows({});
    m_shownStudent.reset();
    // No row is made current when none is listed.
    if (m_studentRows->rowCount() > 0)
        lstStudents->setCurrentIndex(m_studentRows->index(0, 0));
}

void FormStudentList::FillList()
{
    // With the selection filter on, only the selector's selected id is passed; otherwise every
    // student the combo's filter lets through is listed.
    const std::optional<qint32> only =
        m_FilterBySelection ? std::optional<qint32>(m_StudentSelector->SelectedID()) : std::nullopt;
    m_studentRows->setRows(m_Contents->Rows(cmbFilter->currentIndex(), only));
    ShowCounts();
}

void FormStudentList::ShowCounts()
{
    const StudentListContents::Counts counts = m_Contents->EnrolmentCounts();
    // Each label pairs its count with its panel text; for example, a count of 12 on the enrolled
    // panel reads 12 Enrolled in the default language.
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
    // The index is the class's place in the student's class list, which later lookups use after
    // the view is sorted.
    for (qint32 index = 0; index < static_cast<qint32>(student->Classes().size()); ++index) {
        const std::shared_ptr<Class>& studentClass = student->Classes()[index];
        rows.push_back({index, studentClass, marks->Find(student->id(), studentClass->id()), studentClass->Image(today)});
    }
    m_classRows->setRows(std::move(rows));
    // Resort applies the pane's current sort to the new rows.
    m_ClassSorter->Resort();
}

void FormStudentList::OnRowSelected(const QModelIndex& current)
{
    if (!current.isValid())
        return;
    // The view row maps to the row's place in the contents' students; at() throws if the rows are
    // stale.
    const std::shared_ptr<Student> student = m_Contents->Students().at(m_studentRows->RowAt(current.row()).index);
    FillClasses(student);
    StudentListContents::LoadPicture(*student);
    // The picture is loaded on selection; a student without one gets empty picture data.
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
    // A student hidden by the filters or not loaded has no row, and the selection stays as it is.
    if (row < 0)
        return;
    lstStudents->setCurrentIndex(m_studentRows->index(row, 0));
    lstStudents->scrollTo(m_studentRows->index(row, 0));
}

void FormStudentList::SelectFirstStudent()
{
    // Takes the first student in load order, which may not be the first row once the view is
    // sorted.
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
    // The rows are refilled first, so the changed student is found by id in its new row.
    RefreshList();
    SelectStudentById(id);
}

void FormStudentList::ShowStoredStudent(qint32 id, bool reread, bool dropped)
{
    // Only the counts and the pane of that very student follow; another student's pane is never
    // repainted, and a row keeps its place unless the student was gone when read anew.
    if (dropped)
        RebuildRows();
    else
        ShowCounts();
    const std::shared_ptr<Student> selected = SelectedStudent();
    // The classes pane is refilled only for copies read anew, and only when the stored student is
    // the selected one.
    if (!reread || !selected || selected->id() != id)
        return;
    FillClasses(selected);
    m_ClassSelector->SelectListItem(false);
}

void FormStudentList::ShowChangedMarks(qint32 id, bool dropped)
{
    // Without dropped copies the rows stay as they are, and only the selected student's classes
    // pane follows.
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
    // IdRole gives the record's id from the model.
    const QVariant selectedId = current.isValid() ? current.data(RecordListModel::IdRole) : QVariant();
    RefreshList();
    // When the student is gone after the reload, the first row that RefreshList made current stays
    // current.
    if (selectedId.isValid())
        SelectStudentById(selectedId.toInt());
}
