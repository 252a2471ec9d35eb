#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class Student;

// How the student list windows read their students: the query's rows with their extended data
// from the same rows and their classes from one enrolment join, never a query per student. Each
// row is read straight into its student, which holds only what the lists show and what finds it
// again; the rest of its own columns is read when the student is opened.
namespace StudentListLoading {

using Students = std::vector<std::shared_ptr<Student>>;

// The students of a query over Students (all its columns), in the query's order; the texts are
// bound in order to the query's "?" markers.
Students Load(const QString& sql, const QStringList& parameters = {});
// The live student with that id read anew, or nothing when it is deleted or missing.
std::shared_ptr<Student> Reload(qint32 id);
// The student as a save of this copy stored it at `version`, read anew, for a window holding it at
// the version that save claimed (version - 1); nothing for any other held version, or when the row
// has moved on or gone since (another copy's change, which the holder's own save must still meet).
std::shared_ptr<Student> StoredByThisCopy(const Student& held, qint64 version);
// Each live student's place, from 1, in id order: the number a search result shows.
QHash<qint32, qint32> StudentNumbers();

}
