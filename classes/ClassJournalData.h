#pragma once

#include "Matrix.h"
#include "ModuleActionHelperAttendance.h"

#include <QStringList>
#include <memory>
#include <vector>

class Class;

// One enrolled student as the journal lists them.
struct JournalStudent {
    qint32 id = 0;
    // The student's place among the live students in id order.
    qint32 number = 0;
    QString firstName;
    QString secondName;
    QString surname;
    QString motherPhone;
    QString phoneHome;
};

// The journal of one class: its class days, its live enrolled students and the grid model built
// from what the database holds, and the save of what the user changed in that model.
class ClassJournalData {
public:
    // Columns before the first class day: number, id, four names and phones, three end results.
    static constexpr qint32 FixedColumns = 10;
    static constexpr qint32 Mark1Column = 7;
    // True when the weekday's three-letter English name occurs in the class's weekdays text.
    static bool IsClassDay(const Class& record, double day);
    // The class days from the first day up to and including the last day, in calendar order.
    static std::vector<double> ClassDays(const Class& record);
    // The header text of a day column: day and month with the locale's date separator.
    static QString DayHeader(double day);

    // Reads the class's students, end results and attendance (one query each) and builds the grid
    // model: the header row with the ten given texts and the day columns, then one row per student
    // ordered by surname and first name.
    void Build(std::shared_ptr<Class> record, const QStringList& headers);
    const std::shared_ptr<Class>& record() const { return m_class; }
    const std::shared_ptr<Matrix>& matrix() const { return m_matrix; }
    const std::vector<JournalStudent>& Students() const { return m_students; }
    const std::vector<double>& Days() const { return m_days; }
    // Refuses (666), before anything is written, a mark that is not a whole number from -32768 to
    // 32767, naming the student and the mark. Writes, in one transaction, the attendance cells and end results that differ from what was
    // read: update of the live row, else insert. After a save the written values count as read.
    // When another copy of the program stored a different value for a cell that the user changed
    // too, nothing is written: every cell that another copy changed takes the stored value and is
    // marked as changed elsewhere, every other change of the user stays, and 666 names the class;
    // the next save then writes the changes that remain.
    // Nothing is ever stored for a class or a student that another copy deleted (or took out of the
    // class) after the build: a save with changes for one writes nothing and raises 666 naming it.
    // A deleted class keeps every change in the grid; a student's changed cells go back to what
    // the build read and are marked as changed elsewhere, so the next save writes the other changes.
    void Save();
    // What the refusals of Save say, "{1}" standing for the class and "{2}" for the students: what
    // happened, what the journal kept and what the user does next. The window gives them in its
    // language.
    static const QString ChangedElsewhereWords;
    static const QString ClassDeletedWords;
    static const QString StudentsGoneWords;
    void setChangedElsewhereWords(const QString& words) { m_changedElsewhereWords = words; }
    void setClassDeletedWords(const QString& words) { m_classDeletedWords = words; }
    void setStudentsGoneWords(const QString& words) { m_studentsGoneWords = words; }

private:
    struct LoadedMarks {
        qint64 rowId = 0;
        qint32 values[3] = {0, 0, 0};
    };
    // What the database holds for the class at the time of a save.
    struct StoredJournal {
        std::map<ModuleActionHelper::AttendanceKey, ModuleActionHelper::StoredAttendance> attendance;
        std::map<qint32, ModuleActionHelper::StoredExam> exams;
    };

    void loadStudents();
    void fillStudentRow(qint32 row, const JournalStudent& student, const ModuleActionHelper::StoredExam* exam,
                        const std::map<ModuleActionHelper::AttendanceKey, ModuleActionHelper::StoredAttendance>& attendance);
    void setCell(qint32 col, qint32 row, qint32 type, const QString& text, const QString& description, qint32 width);
    // The mark in the cell; 0 for an empty cell. Raises 666 for any other text that is no 16-bit
    // whole number.
    qint32 markValue(qint32 col, qint32 row) const;
    QString studentName(std::size_t student) const;
    // What the cell shows, as the attendance row that would store it.
    ModuleActionHelper::StoredAttendance shownCell(qint32 col, qint32 row) const;
    // Whether the cell differs from what the build (or the last save) read.
    bool attendanceChanged(std::size_t student, std::size_t day) const;
    bool markChanged(std::size_t student, qint32 mark) const;
    // The students whose row holds a change not yet saved, in row order.
    std::vector<std::size_t> changedStudents() const;
    // Inside the save's transaction: whether the class, or the student still enrolled in it, is live.
    bool classIsLive() const;
    bool isInClass(std::size_t student) const;
    // Shows again what the build (or the last save) read in the students' changed cells, marked as
    // changed elsewhere.
    void takeLoadedValues(const std::vector<std::size_t>& students);
    void showAttendance(qint32 col, qint32 row, const ModuleActionHelper::StoredAttendance& cell);
    // The stored cell of the student and day; state 0 and no description when there is no row.
    ModuleActionHelper::StoredAttendance storedCell(const StoredJournal& stored, std::size_t student,
                                                    std::size_t day) const;
    LoadedMarks storedMarks(const StoredJournal& stored, std::size_t student) const;
    // True when another copy stored, in a cell the user changed too, something other than the user's value.
    bool meetsOtherChanges(const StoredJournal& stored) const;
    void takeStoredValues(const StoredJournal& stored);
    // Raises 666 with the words, "{1}" replaced by the class and "{2}" by the students named.
    [[noreturn]] void refuse(const QString& words, const QString& students = QString()) const;
    void saveAttendance(const StoredJournal& stored, std::vector<std::vector<ModuleActionHelper::StoredAttendance>>& written);
    void saveMarks(const StoredJournal& stored, std::vector<LoadedMarks>& written);
    void unmarkChangedElsewhere();

    std::shared_ptr<Class> m_class;
    std::shared_ptr<Matrix> m_matrix = std::make_shared<Matrix>();
    std::vector<JournalStudent> m_students;
    std::vector<double> m_days;
    // What the build read (or the last save wrote) for each attendance cell, by student and day,
    // and for each student's end results; a row id of 0 stands for no stored row.
    std::vector<std::vector<ModuleActionHelper::StoredAttendance>> m_loadedAttendance;
    std::vector<LoadedMarks> m_loadedMarks;
    QString m_changedElsewhereWords = ChangedElsewhereWords;
    QString m_classDeletedWords = ClassDeletedWords;
    QString m_studentsGoneWords = StudentsGoneWords;
};
