/*
 * Holds the students of one list, loaded from a statement with bound parameters or given by a
 * caller, and keeps them in step with changes made elsewhere through the event subscriptions made
 * on construction. Students saved or deleted elsewhere are read anew or dropped through ReadAnew,
 * and each change is reported by a signal so the window can redraw. Rows filters the held students
 * by enrolment state and numbers them, EnrolmentCounts counts each filter, and photos are fetched
 * on demand through the Load Picture command.
 */
#include "StudentListContents.h"

#include "ActionLoadPictureDB.h"
#include "ActionManager.h"
#include "Class.h"
#include "EventDispatcher.h"
#include "ModuleActionHelperEnrolment.h"
#include "ModuleStudentClass.h"
#include "PictureHolder.h"
#include "Student.h"
#include "Variant.h"

#include <QHash>
#include <algorithm>

StudentListContents::StudentListContents(const QString& sql, QObject* parent) : QObject(parent), m_sql(sql)
{
    SubscribeToChanges();
}

void StudentListContents::setSql(const QString& sql, const QStringList& parameters)
{
    m_sql = sql;
    m_parameters = parameters;
}

void StudentListContents::Load()
{
    // Clearing first means a failing load leaves the list empty rather than holding the old
    // students.
    m_Students.clear();
    m_Students = StudentListLoading::Load(m_sql, m_parameters);
}

void StudentListContents::setStudents(const StudentListLoading::Students& students, const QString& sql)
{
    m_sql = sql;
    // Given students come with no parameters, so a later Load runs this statement without the
    // values of an earlier search.
    m_parameters.clear();
    m_Students = students;
}

void StudentListContents::Append(std::shared_ptr<Student> student)
{
    m_Students.push_back(std::move(student));
}

void StudentListContents::SubscribeToChanges()
{
    EventDispatcher& events = EventDispatcher::instance();
    events.Subscribe(&EventDispatcher::OnStudentChanged, this, [this](qint32 id) {
        // Every held copy with this id is replaced by the stored row, or removed when it is gone.
        ReloadHeld(id, nullptr);
        emit StudentSaved(id);
    });
    // The marks dialog has stored the marks of its own copy, which stays as it is.
    events.Subscribe(&EventDispatcher::OnMarksChanged, this, [this](Student* student, Class*, bool result) {
        if (!result || !student)
            return;
        // Passing the dialog's student as the one to keep rereads only the other copies; dropped
        // tells the window the row has vanished.
        const bool dropped = ReloadHeld(student->id(), student);
        emit MarksSaved(student->id(), dropped);
    });
    // Marks the journal stored replace the held ones, so that no later save writes stale marks back.
    events.Subscribe(&EventDispatcher::OnJournalSaved, this, [this](qint32 classId) {
        for (const std::shared_ptr<Student>& student : m_Students)
            ModuleStudentClass::ReloadClassMarks(*student, classId);
    });
    events.Subscribe(&EventDispatcher::OnClassDeleted, this, [this](qint32 id) { DropClass(id); });
    events.Subscribe(&EventDispatcher::OnStudentStored, this, [this](qint32 id, qint64 version) {
        const auto held = [id](const std::shared_ptr<Student>& student) { return student->id() == id; };
        if (std::any_of(m_Students.begin(), m_Students.end(), held))
            FollowStored(id, version);
    });
}

void StudentListContents::FollowStored(qint32 id, qint64 version)
{
    // Only copies older than the stored version are reread: a list holding version 4 of a row
    // stored as 5 rereads it, one already at 5 keeps its copy.
    const auto behind = [&](const std::shared_ptr<Student>& student) {
        return student->id() == id && student->RowVersion() < version;
    };
    const bool reread = std::any_of(m_Students.begin(), m_Students.end(), behind);
    // Another copy may have deleted the student between this copy's commit and the reading.
    const bool dropped = reread && ReadAnew(id, behind);
    emit StudentStored(id, reread, dropped);
}

bool StudentListContents::ReloadHeld(qint32 id, const Student* keep)
{
    // keep excludes one object by its address; a null keep excludes none.
    return ReadAnew(id, [&](const std::shared_ptr<Student>& student) { return student->id() == id && student.get() != keep; });
}

bool StudentListContents::ReadAnew(qint32 id, const std::function<bool(const std::shared_ptr<Student>&)>& which)
{
    if (std::none_of(m_Students.begin(), m_Students.end(), which))
        return false;
    const std::shared_ptr<Student> stored = StudentListLoading::Reload(id);
    // A null reload is taken as the student being gone, so every matching copy is removed and true
    // is returned.
    if (!stored) {
        std::erase_if(m_Students, which);
        return true;
    }
    // Every matching copy is replaced by the same new object, which they share afterwards.
    std::replace_if(m_Students.begin(), m_Students.end(), which, stored);
    return false;
}

void StudentListContents::DropClass(qint32 classId)
{
    bool dropped = false;
    for (const std::shared_ptr<Student>& student : m_Students)
        dropped = std::erase_if(student->Classes(), [classId](const auto& held) { return held->id() == classId; }) > 0
                  || dropped;
    if (dropped)
        emit ClassDropped(classId);
}

std::vector<StudentListContents::Row> StudentListContents::Rows(qint32 filter, std::optional<qint32> only) const
{
    qint32 running = 1;
    // In a search result the number is looked up by id, 0 when absent; in other lists it is the
    // place in the list.
    const QHash<qint32, qint32> numbers = m_SearchResult ? StudentListLoading::StudentNumbers() : QHash<qint32, qint32>();
    std::vector<Row> rows;
    rows.reserve(m_Students.size());
    const double today = Class::Today();
    for (qint32 index = 0; index < static_cast<qint32>(m_Students.size()); ++index) {
        const std::shared_ptr<Student>& student = m_Students[index];
        if (only && student->id() != *only)
            continue;
        const qint32 number = m_SearchResult ? numbers.value(student->id()) : running;
        // The count also advances for students the filter hides, so a row's number stays its place
        // in the whole list.
        ++running;
        if (!Passes(filter, *student, today))
            continue;
        // Read here, where a failure reaches the window's handler, never while the row is drawn.
        student->ShownDubaiStudent();
        rows.push_back({student, index, number});
    }
    return rows;
}

StudentListContents::Counts StudentListContents::EnrolmentCounts() const
{
    Counts counts{};
    const double today = Class::Today();
    for (const std::shared_ptr<Student>& student : m_Students)
        for (qint32 filter = FilterAll; filter <= FilterOldEnrolled; ++filter)
            counts[filter] += Passes(filter, *student, today) ? 1 : 0;
    return counts;
}

bool StudentListContents::Passes(qint32 filter, const Student& student, double today)
{
    const bool enrolled = ModuleActionHelper::IsEnrolled(student, today);
    const bool wasEnrolled = ModuleActionHelper::WasEnrolled(student, today);
    switch (filter) {
    case FilterAll:
        return true;
    case FilterEnrolled:
        return enrolled;
    case FilterNotEnrolled:
        // A student counts here only when neither enrolled now nor before; an unknown filter shows
        // nobody.
        return !enrolled && !wasEnrolled;
    case FilterOldEnrolled:
        return wasEnrolled && !enrolled;
    default:
        return false;
    }
}

void StudentListContents::LoadPicture(Student& student)
{
    // A photo held already is not read again.
    if (student.Picture())
        return;
    auto* command = dynamic_cast<ActionLoadPictureDB*>(ActionManager::instance().action(QStringLiteral("Load Picture")));
    // Without the command, or with one of another type, nothing is read and the student keeps no
    // photo.
    if (!command)
        return;
    auto holder = std::make_shared<PictureHolder>();
    command->setStudentID(Variant(static_cast<qint64>(student.id())));
    command->Execute(Variant::FromObject(holder));
    // An empty holder leaves the student without a photo, so the next call tries again.
    student.setPicture(holder->picture);
}
