/*
 * Reads and writes each student's marks, certificate number and notes per class in table Exams,
 * leaving out rows marked deleted. One entry is read with a query keyed by class and student. For
 * many students, one scan of every live row builds a lookup, and each student's classes are then
 * matched against it. A class with no stored row gets an entry holding only its two ids. Saving
 * tries an update of the live row first and inserts a row only when no row changed.
 */
#include "ModuleStudentClass.h"

#include "Class.h"
#include "ClassStudentDataCollection.h"
#include "Connection.h"
#include "ModuleActionHelper.h"
#include "ModuleActionHelperEnrolment.h"
#include "ModuleSchema.h"
#include "ModuleStudentStorage.h"
#include "RecordSetWrapper.h"
#include "Student.h"
#include "Transaction.h"

#include <QHash>
#include <QPair>
#include <algorithm>

using ado::ParameterType;
using ModuleStudentStorage::Columns;
using ModuleStudentStorage::ShortInteger;

namespace {

Columns markColumns(const ClassStudentData& entry)
{
    // The same four columns serve as the update's values and, after the key columns, as part of
    // the inserted row.
    return {{QStringLiteral("score"), ParameterType::Integer, entry.Mark1},
            {QStringLiteral("score2"), ParameterType::Integer, entry.Mark2},
            {QStringLiteral("sertno"), ParameterType::Integer, entry.CertNo},
            {QStringLiteral("notes"), ParameterType::Text, entry.Notes}};
}

Columns keyColumns(const ClassStudentData& entry)
{
    return {{QStringLiteral("idclass"), ParameterType::Integer, entry.cid},
            {QStringLiteral("idstudent"), ParameterType::Integer, entry.sid}};
}

// Each enumerator indexes the positions looked up for MarkColumns, so the two must list the
// columns in the same order or a field reads the wrong column.
enum MarkColumn { Score, Score2, CertificateNumber, MarkNotes };
const ado::ColumnNames MarkColumns{"score", "score2", "sertno", "notes"};

enum EntryColumn { StudentId, ClassId };
const ado::ColumnNames EntryColumns{"idstudent", "idclass"};

// A stored mark outside 16 bits raises an overflow.
void readMarks(const RecordSetWrapper& row, ClassStudentData& entry)
{
    // Positions gives one column index per name, in list order, so at[Score] is where "score" sits
    // in this row.
    const std::vector<int>& at = row.Positions(MarkColumns);
    // ShortInteger reads Null as 0.
    entry.Mark1 = ShortInteger(row.Value(at[Score]));
    entry.Mark2 = ShortInteger(row.Value(at[Score2]));
    entry.CertNo = ShortInteger(row.Value(at[CertificateNumber]));
    entry.Notes = row.Value(at[MarkNotes]).toText();
}

bool hasClass(const Student& student, qint32 classId)
{
    return std::any_of(student.Classes().begin(), student.Classes().end(),
                       [&](const auto& studentClass) { return studentClass->id() == classId; });
}

}

namespace ModuleStudentClass {

void EnsureExamColumns()
{
    ModuleSchema::Ensure("select sertno from exams", ModuleSchema::AddColumns("Exams", {"sertno INTEGER"}));
    ModuleSchema::Ensure("select notes from exams", ModuleSchema::AddColumns("Exams", {"notes TEXT COLLATE NOCASE"}));
}

std::shared_ptr<ClassStudentData> LoadClassStudentData(const Student& student, const Class& studentClass)
{
    // Only the row the record set starts on is read, so if several live rows match, the first one
    // counts.
    RecordSetWrapper row(ModuleActionHelper::GetConnection().Execute(
        QStringLiteral("select * from Exams where deleted=false and idclass = %1 and idstudent = %2")
            .arg(studentClass.id())
            .arg(student.id())));
    auto entry = std::make_shared<ClassStudentData>();
    entry->sid = student.id();
    entry->cid = studentClass.id();
    // With no live row, the entry keeps its defaults, with only sid and cid set.
    if (row.Ready())
        readMarks(row, *entry);
    return entry;
}

void LoadMarksOfStudents(const std::vector<std::shared_ptr<Student>>& students)
{
    // The first live row of a student and class counts, as when each is read on its own.
    QHash<QPair<qint32, qint32>, std::shared_ptr<ClassStudentData>> stored;
    // The whole live table is scanned once, so the cost does not grow with the number of students.
    for (RecordSetWrapper row(ModuleActionHelper::GetConnection().Execute(
             QStringLiteral("select * from Exams where deleted=false")));
         row.Ready(); row.MoveNext()) {
        const std::vector<int>& at = row.Positions(EntryColumns);
        const QPair<qint32, qint32> key(row.Value(at[StudentId]).toInt(), row.Value(at[ClassId]).toInt());
        // A later row with the same student and class is skipped, so the first one wins, as it
        // does in LoadClassStudentData.
        if (stored.contains(key))
            continue;
        auto entry = std::make_shared<ClassStudentData>();
        entry->sid = key.first;
        entry->cid = key.second;
        readMarks(row, *entry);
        stored.insert(key, entry);
    }
    for (const std::shared_ptr<Student>& student : students) {
        auto marks = std::make_shared<ClassStudentDataCollection>();
        for (const auto& studentClass : student->Classes()) {
            // QHash::value gives an empty shared_ptr for a missing key, which the next test
            // catches.
            std::shared_ptr<ClassStudentData> entry = stored.value({student->id(), studentClass->id()});
            if (!entry) {
                entry = std::make_shared<ClassStudentData>();
                entry->sid = student->id();
                entry->cid = studentClass->id();
            }
            marks->Add(entry);
        }
        // The new list holds exactly one entry per class the student has now.
        student->setClassStudentDataCollection(marks);
    }
}

void SaveStudentMarks(Student& student)
{
    const std::shared_ptr<ClassStudentDataCollection> marks = student.ClassStudentDataCollection();
    Transaction::Run([&] {
        // The collection is indexed from 1 to count().
        for (qint32 i = 1; i <= marks->count(); ++i) {
            const ClassStudentData& entry = *marks->Item(i);
            if (entry.sid != student.id() || !hasClass(student, entry.cid) || !ModuleActionHelper::ClassIsLive(entry.cid))
                continue;
            // A class's first save inserts a row with deleted=false, and later saves then update
            // that row.
            if (!UpdateExamRow(entry))
                InsertExamRow(entry);
        }
    });
}

void ReloadClassMarks(Student& student, qint32 classId)
{
    // Marks that were never loaded have nothing to refresh; their first load reads the stored row
    // anyway.
    if (!student.MarksLoaded())
        return;
    const auto studentClass = std::find_if(student.Classes().begin(), student.Classes().end(),
                                           [&](const auto& candidate) { return candidate->id() == classId; });
    if (studentClass == student.Classes().end())
        return;
    const std::shared_ptr<ClassStudentData> stored = LoadClassStudentData(student, **studentClass);
    const std::shared_ptr<ClassStudentDataCollection> marks = student.ClassStudentDataCollection();
    // The new values are copied into the existing entry, so every holder of that shared_ptr sees
    // them.
    if (const std::shared_ptr<ClassStudentData> entry = marks->Find(student.id(), classId))
        *entry = *stored;
    else
        marks->Add(stored);
}

bool UpdateExamRow(const ClassStudentData& entry)
{
    // Only live rows matching both idclass and idstudent are touched.
    return ModuleStudentStorage::UpdateLiveRows(QStringLiteral("Exams"), markColumns(entry), keyColumns(entry)) > 0;
}

bool InsertExamRow(const ClassStudentData& entry)
{
    Columns row = keyColumns(entry);
    const Columns marks = markColumns(entry);
    row.insert(row.end(), marks.begin(), marks.end());
    // The new row is marked live, so later loads and updates find it.
    row.push_back({QStringLiteral("deleted"), ParameterType::Boolean, false});
    return ModuleStudentStorage::InsertRow(QStringLiteral("Exams"), row) > 0;
}

}
