#pragma once

#include "RecordId.h"

#include <QString>
#include <memory>

// One class of the school: a run of a course with its course title, codes, teacher, weekdays,
// first and last day and the times of day its meetings start and end. Shared by reference
// between the lists, the dialog and a student's classes; it never touches the database.
class Class {
public:
    enum RunningState { Running = 1, NotStarted = 2, Finished = 3 };

    // Today's calendar date as a day number. A list reads it once per fill and hands it to
    // Image(today): reading the clock costs a time-zone look-up, too much once per class and row.
    static double Today();
    // The running state on today's calendar date.
    qint32 Image() const;
    // The running state on the given calendar date (a day number with no time of day).
    qint32 Image(double today) const;
    QString ToString() const { return m_level; }

    const QString& level() const { return m_level; }
    void setLevel(const QString& level) { m_level = level; }
    const QString& CollegeCode() const { return m_collegeCode; }
    void setCollegeCode(const QString& code) { m_collegeCode = code; }
    const QString& SchoolCode() const { return m_schoolCode; }
    void setSchoolCode(const QString& code) { m_schoolCode = code; }
    qint32 TeacherID() const { return m_teacherId; }
    void setTeacherID(qint32 id) { m_teacherId = id; }
    const QString& TeacherName() const { return m_teacherName; }
    void setTeacherName(const QString& name) { m_teacherName = name; }
    // The first and last day are dates only: any time of day given is dropped.
    double DateStart() const { return m_dateStart; }
    void setDateStart(double date);
    double DateEnd() const { return m_dateEnd; }
    void setDateEnd(double date);
    qint32 id() const { return m_id; }
    void setId(qint32 id) { m_id = id; }
    // The stored row's version when it was loaded or last saved by this copy of the program.
    qint64 RowVersion() const { return m_rowVersion; }
    void setRowVersion(qint64 version) { m_rowVersion = version; }
    // The weekdays as three-letter English names in Monday-to-Sunday order joined by "-".
    const QString& Days() const { return m_days; }
    void setDays(const QString& days) { m_days = days; }
    // A new record with the same members but the times of day of a new record.
    std::shared_ptr<Class> Copy() const;
    double TimeStart() const { return m_timeStart; }
    void setTimeStart(double time) { m_timeStart = time; }
    double TimeEnd() const { return m_timeEnd; }
    void setTimeEnd(double time) { m_timeEnd = time; }

private:
    QString m_level;
    QString m_collegeCode;
    QString m_schoolCode;
    qint32 m_teacherId = 0;
    QString m_teacherName;
    double m_dateStart = 0;
    double m_dateEnd = 0;
    qint32 m_id = ado::NotStoredId;
    qint64 m_rowVersion = 0;
    QString m_days;
    double m_timeStart = 0.75; // 18:00
    double m_timeEnd = 0.875;  // 21:00
};
