#pragma once

#include "StudentListLoading.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Student;

// What a student list holds: the students of its last load, in the query's order, with the query
// and the texts bound to it, and whether the list is a search result. It works out which students
// the enrolment filter shows, the numbers they show and the enrolment counts. While it lives it
// keeps those students in step with what other windows store (a saved student, its saved marks, a
// deleted class) and tells the window showing them what changed, so that the window only shows them.
class StudentListContents : public QObject {
    Q_OBJECT

public:
    // The enrolment filter, numbered as the filter box offers its entries.
    enum Filters { FilterAll, FilterEnrolled, FilterNotEnrolled, FilterOldEnrolled };
    // A shown student: the student (which stays right while the held students change under the
    // row), its place among the held students and the number the row shows. The number is only
    // shown, never stored: it is not the student's own number.
    struct Row {
        std::shared_ptr<Student> student;
        qint32 index;
        qint32 number;
    };
    // The held students counted by enrolment, in the order of the filters: all of them, enrolled,
    // never enrolled and formerly enrolled.
    using Counts = std::array<qint32, 4>;

    explicit StudentListContents(const QString& sql, QObject* parent = nullptr);

    const QString& sql() const { return m_sql; }
    const QStringList& parameters() const { return m_parameters; }
    // Keeps the query with the texts bound in order to its markers; nothing is read until Load.
    void setSql(const QString& sql, const QStringList& parameters = {});
    // Empties the held students and reads those of the query; on failure none are held.
    void Load();
    // Holds the given students, in their order, as those of the query, without running it.
    void setStudents(const StudentListLoading::Students& students, const QString& sql);
    // Holds one more student, after the others.
    void Append(std::shared_ptr<Student> student);
    const StudentListLoading::Students& Students() const { return m_Students; }

    // A search result numbers its rows by each student's place among all live students; another
    // list numbers them as they run. Set by whoever opens the list as a search.
    bool SearchResult() const { return m_SearchResult; }
    void setSearchResult(bool searchResult) { m_SearchResult = searchResult; }
    // The held students the filter shows, in their order, with their numbers. With `only`, just the
    // student with that id passes the selection rule; the running number counts every student that
    // passes it, also those the filter then leaves out. No entry of the filter shows no student.
    std::vector<Row> Rows(qint32 filter, std::optional<qint32> only = std::nullopt) const;
    // Every held student counted, whatever a filter shows.
    Counts EnrolmentCounts() const;
    // True when the student belongs in the list under the enrolment filter.
    static bool Passes(qint32 filter, const Student& student, double today);
    // Reads the student's photo through "Load Picture" while it has none in memory; a student
    // without a stored photo is read again the next time.
    static void LoadPicture(Student& student);

signals:
    // A student was saved: its held copies hold its stored state, or left when it is gone. Raised
    // for every save, also of a student not held.
    void StudentSaved(qint32 id);
    // The student's marks were stored: its held copies, but the one whose marks were saved, were
    // read anew; dropped tells that copies left because the student is gone.
    void MarksSaved(qint32 id, bool dropped);
    // A deleted class left the held students that had it; raised only when one had it.
    void ClassDropped(qint32 classId);
    // Another window of this copy stored a held student: the held copies that were behind it were
    // read anew (reread), or the one that stored it was held itself and is current already; dropped
    // tells that copies left because the student was gone when read anew.
    void StudentStored(qint32 id, bool reread, bool dropped);

private:
    void SubscribeToChanges();
    // Replaces every held copy of the student but keep by its stored state, or drops them when the
    // student is gone; true when copies were dropped.
    bool ReloadHeld(qint32 id, const Student* keep);
    // The same for the held copies `which` picks.
    bool ReadAnew(qint32 id, const std::function<bool(const std::shared_ptr<Student>&)>& which);
    void DropClass(qint32 classId);
    // Reads anew the held copies of the student older than the stored version and tells of it.
    void FollowStored(qint32 id, qint64 version);

    StudentListLoading::Students m_Students;
    QString m_sql;
    QStringList m_parameters;
    bool m_SearchResult = false;
};
