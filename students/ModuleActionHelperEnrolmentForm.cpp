/*
 * Reads and writes a student's enrolment form row and family record. As with enrolments, reading
 * comes in two ways: a RecordSetWrapper join narrowed to one student, or one RowReader pass that
 * gives each student the first row naming it. SaveEnrolmentForm either updates the live form row
 * with the given values or inserts a row with defaults. SaveFamilyInfo inserts or updates the T03
 * record and adds a T04 link when the student has none. Both write through ModuleStudentStorage.
 */
#include "ModuleActionHelperEnrolmentForm.h"

#include "Command.h"
#include "Connection.h"
#include "ModuleActionHelper.h"
#include "ModuleActionHelperEnrolment.h"
#include "ModuleStudentStorage.h"
#include "RecordId.h"
#include "RowReader.h"
#include "Student.h"
#include "StudentsById.h"

#include <algorithm>

using ado::ParameterType;
using ModuleStudentStorage::Columns;

namespace {

// FormColumn and FamilyColumn index the positions of FormColumns and FamilyColumns, so each enum
// must keep its list's order.
enum FormColumn { SchoolNumber, Nationality, NationalityId, Visa, VisaId, BirthDate, ProgramType, StudentType };
const ado::ColumnNames FormColumns{"ef01", "nationality", "ef02", "visa", "ef09", "ef27", "ptype", "stype"};

enum FamilyColumn { FamilyId, FamilyName, FatherPassword, MotherPassword };
const ado::ColumnNames FamilyColumns{"id", "name", "fpw", "mpw"};

// The name joins skip deleted nationality and visa rows, so a form pointing at one reads an empty
// name while its id stays; order by rowid makes a student's earliest live form the first row.
const QString EnrolmentFormJoin = QStringLiteral(
    "select enr.*, nat.name as nationality, vis.name as visa from (EnrolmentForm as enr "
    "left join Nationalities as nat on (enr.ef02 = nat.id and nat.deleted = false)) "
    "left join Visas as vis on (enr.ef09 = vis.id and vis.deleted = false) "
    "where enr.[deleted]=false order by enr.rowid");
// The join starts from T03, so a record with no live link still gives a row, with a Null
// idstudent. There is no ORDER BY, so the query does not fix which of several linked records is
// read first.
const QString FamilyJoin = QStringLiteral(
    "select T04.ids as idstudent, T03.* from T03 LEFT JOIN T04 ON (T03.id = T04.idf and T04.deleted=false) "
    "where T03.[deleted]=false");
const ado::ColumnNames StudentIdColumn{"idstudent"};

// The readers below take the current row of either kind of result, each giving a Null column as
// the empty value.
template <class Row>
void readEnrolmentFields(Student& student, const Row& join)
{
    const std::vector<int>& at = join.Positions(FormColumns);
    const auto value = [&](FormColumn column) { return join.Value(at[column]); };
    student.setSNUM(value(SchoolNumber).toText());
    student.setNationality(value(Nationality).toText());
    // A form without a nationality or visa reads as id 0, as the statistics count it.
    student.setNationalityID(QString::number(value(NationalityId).toInt()));
    student.setVisa(value(Visa).toText());
    student.setVisaID(QString::number(value(VisaId).toInt()));
    student.setDOB(value(BirthDate).toDate());
    student.setProgramType(value(ProgramType));
    student.setStudentType(value(StudentType));
}

template <class Row>
void readFamilyInfo(Student& student, const Row& join)
{
    const std::vector<int>& at = join.Positions(FamilyColumns);
    FamilyRecord family;
    family.id = join.Value(at[FamilyId]).toInt();
    family.name = join.Value(at[FamilyName]).toText();
    family.fpw = join.Value(at[FatherPassword]).toText();
    family.mpw = join.Value(at[MotherPassword]).toText();
    student.setFamilyInfo(family);
}

// Reads each student's first row of a join with an "idstudent" column, in one pass over it.
void readFirstRowOfEach(const std::vector<std::shared_ptr<Student>>& students, const QString& join,
                        void (*read)(Student&, const ado::RowReader&))
{
    const StudentsById byId(students);
    // One flag per entry of students: the first row read for a student sets it, and later rows for
    // that student are skipped.
    std::vector<bool> done(students.size(), false);
    ado::RowReader rows(ModuleActionHelper::GetConnection(), join);
    while (rows.Next()) {
        byId.ForEach(rows.Int(rows.Positions(StudentIdColumn).front()), [&](std::size_t place, Student& student) {
            if (!done[place])
                read(student, rows);
            done[place] = true;
        });
    }
}

bool hasLiveForm(qint32 studentId)
{
    ado::Command probe(ModuleActionHelper::GetConnection(),
                       QStringLiteral("select count(*) from EnrolmentForm where [deleted]=false and [idstudent]=?"));
    probe.AppendParameter(ParameterType::Integer, studentId);
    RecordSetWrapper found(probe.Execute());
    // A count(*) without grouping always gives one row, so the value is read without a Ready
    // check.
    return found.Value(0).toInteger() > 0;
}

// A date of birth of day 0 is no date and is stored as Null.
Variant birthDate(const Variant& given)
{
    // Example: a set date of day 0 becomes Null, a later date stays as given, and an empty value
    // stays empty.
    if (!given.isEmpty() && given.toDate() == 0)
        return Variant::Null();
    return given;
}

}

namespace ModuleActionHelper {

RecordSetWrapper OpenEnrolmentFormJoin()
{
    return RecordSetWrapper(GetConnection().Execute(EnrolmentFormJoin));
}

RecordSetWrapper OpenFamilyJoin()
{
    return RecordSetWrapper(GetConnection().Execute(FamilyJoin));
}

void ReadEnrolmentFields(Student& student, RecordSetWrapper& join)
{
    // Leaves the join filtered to this student; without a matching row the student's fields keep
    // their values.
    NarrowToStudent(join, student.id());
    if (join.Ready())
        readEnrolmentFields(student, join);
}

void ReadFamilyInfo(Student& student, RecordSetWrapper& join)
{
    NarrowToStudent(join, student.id());
    if (join.Ready())
        readFamilyInfo(student, join);
}

void ReadEnrolmentFieldsOf(const std::vector<std::shared_ptr<Student>>& students)
{
    // The RowReader instance of the template matches the function pointer that readFirstRowOfEach
    // takes.
    readFirstRowOfEach(students, EnrolmentFormJoin, readEnrolmentFields<ado::RowReader>);
}

void ReadFamilyInfoOf(const std::vector<std::shared_ptr<Student>>& students)
{
    readFirstRowOfEach(students, FamilyJoin, readFamilyInfo<ado::RowReader>);
}

void SaveEnrolmentForm(Student& student)
{
    Columns values;
    // Only values that are not empty are kept, so an update leaves the column of an empty detail
    // as stored.
    const auto given = [&](const char* column, ParameterType type, const Variant& value) {
        if (!value.isEmpty())
            values.push_back({QLatin1String(column), type, value});
    };
    given("ef01", ParameterType::Text, student.details().m_snum);
    given("ef02", ParameterType::Integer, student.details().m_nationalityId);
    given("ef09", ParameterType::Integer, student.details().m_visaId);
    given("ef27", ParameterType::DateOnly, birthDate(student.details().m_dob));
    given("datejoin", ParameterType::DateOnly, student.details().m_dateJoin);
    given("dateleft", ParameterType::DateOnly, student.details().m_dateLeft);
    given("reason", ParameterType::Text, student.details().m_leavingReason);
    given("ptype", ParameterType::Text, student.details().m_programType);
    given("stype", ParameterType::Text, student.details().m_studentType);
    const Columns key = {{QStringLiteral("idstudent"), ParameterType::Integer, student.id()}};
    // When values are given and the update reaches a live row, the save is done; when it reaches
    // none, a row is inserted below.
    if (!values.empty() && ModuleStudentStorage::UpdateLiveRows(QStringLiteral("EnrolmentForm"), values, key) > 0)
        return;
    // With nothing given, an existing live form stays untouched, and only a student without one
    // gets a row of defaults.
    if (values.empty() && hasLiveForm(student.id()))
        return;
    // Every stored student has its form row, which other tools reading the file count on: a new
    // one starts with no number and nationality and visa 0, as the statistics count them.
    Columns row = key;
    const Columns blank = {{QStringLiteral("ef01"), ParameterType::Text, QString()},
                           {QStringLiteral("ef02"), ParameterType::Integer, 0},
                           {QStringLiteral("ef09"), ParameterType::Integer, 0}};
    // A default goes in only when no value was given for its column, so no column appears twice in
    // the insert; the given values follow.
    for (const auto& column : blank) {
        const bool isGiven = std::any_of(values.begin(), values.end(),
                                         [&](const ado::ColumnValue& value) { return value.column == column.column; });
        if (!isGiven)
            row.push_back(column);
    }
    row.insert(row.end(), values.begin(), values.end());
    ModuleStudentStorage::InsertRow(QStringLiteral("EnrolmentForm"), row);
}

void SaveFamilyInfo(Student& student)
{
    // This is a copy, so the new id reaches the student only through setFamilyInfo after the
    // insert.
    FamilyRecord family = student.FamilyInfo();
    const Columns texts = {{QStringLiteral("name"), ParameterType::Text, family.name},
                           {QStringLiteral("fpw"), ParameterType::Text, family.fpw},
                           {QStringLiteral("mpw"), ParameterType::Text, family.mpw}};
    const auto link = [&](qint32 familyId) {
        ModuleStudentStorage::InsertRow(QStringLiteral("T04"),
                                        {{QStringLiteral("ids"), ParameterType::Integer, student.id()},
                                         {QStringLiteral("idf"), ParameterType::Integer, familyId}});
    };
    // An unstored family whose three texts are all empty writes nothing and stays unstored.
    if (family.id == ado::NotStoredId) {
        if (family.name.isEmpty() && family.fpw.isEmpty() && family.mpw.isEmpty())
            return;
        ModuleStudentStorage::InsertRow(QStringLiteral("T03"), texts);
        // The id is read right after the T03 insert, before link adds its T04 row.
        family.id = Variant(GetConnection().LastInsertId()).toInt();
        link(family.id);
        student.setFamilyInfo(family);
        return;
    }
    // Any live link of the student counts, whichever record it points to.
    RecordSetWrapper links(GetConnection().Execute(
        QStringLiteral("select * from T04 where [deleted]=false and ids=%1").arg(student.id())));
    // A link is added only when the student has no live link at all.
    if (!links.Ready())
        link(family.id);
    // The record is updated by its held id in every case, even when the student's live link points
    // to another record.
    ModuleStudentStorage::UpdateLiveRows(QStringLiteral("T03"), texts,
                                         {{QStringLiteral("id"), ParameterType::Integer, family.id}});
}

}
