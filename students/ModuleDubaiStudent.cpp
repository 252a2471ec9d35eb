/*
 * Creates the extended columns of Students and reads and writes a student's extended data in them,
 * either for one student or for a whole list at once. Both loads go through ReadExtendedData,
 * which looks the columns up by name. A save writes back only data that was read first. A
 * student's running number is given once, in id order, when its column is created, and
 * SaveExtendedData never writes that column.
 */
#include "ModuleDubaiStudent.h"

#include "AppError.h"
#include "Connection.h"
#include "DubaiStudent.h"
#include "ModuleActionHelper.h"
#include "ModuleSchema.h"
#include "ModuleStudentStorage.h"
#include "RecordSetWrapper.h"
#include "Student.h"

#include <QHash>

using ado::ParameterType;

namespace {

// The live rows' extended columns; a condition may follow.
const QString ExtendedColumnsQuery = QStringLiteral(
    "select secondname,phonemather,phonefather,fax,fullname, "
    "placementtest,[note],pobox,nationality,dob,snum,fathersjob,howhear,id from Students where deleted=false ");

// Each value indexes the positions that Positions returns for ExtendedColumns, so both lists keep
// the same order; in the table the mother's phone column is named phonemather.
enum ExtendedColumn {
    Fax, FullName, Nationality, Note, PhoneFather, PhoneMother, PlacementTest, POBox, SecondName, BirthDate,
    StudentNumber, FathersJob, HowHear
};
const ado::ColumnNames ExtendedColumns{"fax",         "fullname",    "nationality", "note",          "phonefather",
                                       "phonemather", "placementtest", "pobox",     "secondname",    "dob",
                                       "snum",        "fathersjob",  "howhear"};

const ado::ColumnNames IdColumn{"id"};

// Numbers in id order, the order in which a student's number is counted later.
void numberStudents()
{
    RecordSetWrapper students(ModuleActionHelper::GetConnection().Execute(
        "select id from Students where [deleted]=false order by id"));
    // Runs until the result is exhausted: live ids 4, 7 and 12 get the numbers 1, 2 and 3, and
    // deleted rows get none.
    for (qint32 number = 1; students.Ready(); ++number) {
        ModuleSchema::TryExecute(
            QStringLiteral("update Students set snum=%1 where id=%2 ").arg(number).arg(students.Value(0).toInteger()));
        students.MoveNext();
    }
}

}

namespace ModuleDubaiStudent {

void EnsureExtendedColumns()
{
    // Each group has its own probe, so a database that already has the first group but lacks
    // fathersjob gets only the last two columns added.
    ModuleSchema::Ensure("select secondname from Students",
                         ModuleSchema::AddColumns("Students", {"secondname TEXT COLLATE NOCASE",
                                                               "phonemather TEXT COLLATE NOCASE",
                                                               "phonefather TEXT COLLATE NOCASE",
                                                               "fax TEXT COLLATE NOCASE",
                                                               "fullname TEXT COLLATE NOCASE",
                                                               "placementtest TEXT COLLATE NOCASE",
                                                               "[note] TEXT COLLATE NOCASE",
                                                               "pobox TEXT COLLATE NOCASE",
                                                               "nationality TEXT COLLATE NOCASE",
                                                               "dob REAL"}));
    // Numbering only a column just added keeps the numbers of a column whose probe failed otherwise.
    ModuleSchema::EnsureThen("select snum from Students", "alter table Students ADD COLUMN snum INTEGER",
                             numberStudents);
    ModuleSchema::Ensure("select fathersjob from Students ",
                         ModuleSchema::AddColumns("Students", {"fathersjob TEXT COLLATE NOCASE",
                                                               "howhear TEXT COLLATE NOCASE"}));
}


std::shared_ptr<DubaiStudent> LoadExtendedData(qint32 id)
{
    // The trailing space of ExtendedColumnsQuery lets this condition be appended directly.
    RecordSetWrapper row(ModuleActionHelper::GetConnection().Execute(
        ExtendedColumnsQuery + QStringLiteral("and id = %1").arg(id)));
    // Gives an empty record rather than null, so callers can dereference the result whether or not
    // the row exists.
    if (!row.Ready())
        return std::make_shared<DubaiStudent>();
    return ReadExtendedData(row);
}

void LoadExtendedDataOf(const std::vector<std::shared_ptr<Student>>& students)
{
    // All live rows are read once and keyed by id, so one query serves any number of students; for
    // an id that is absent, value gives a null pointer, which is replaced below by an empty
    // record.
    QHash<qint32, std::shared_ptr<DubaiStudent>> stored;
    for (RecordSetWrapper row(ModuleActionHelper::GetConnection().Execute(ExtendedColumnsQuery)); row.Ready();
         row.MoveNext())
        stored.insert(row.Value(row.Positions(IdColumn).front()).toInt(), ReadExtendedData(row));
    for (const std::shared_ptr<Student>& student : students) {
        const std::shared_ptr<DubaiStudent> extended = stored.value(student->id());
        student->setDubaiStudent(extended ? extended : std::make_shared<DubaiStudent>());
    }
}

std::shared_ptr<DubaiStudent> ReadExtendedData(const RecordSetWrapper& row)
{
    const std::vector<int>& at = row.Positions(ExtendedColumns);
    const auto text = [&](ExtendedColumn column) { return row.Value(at[column]).toText(); };
    auto extended = std::make_shared<DubaiStudent>();
    extended->m_Fax = text(Fax);
    extended->m_FullName = text(FullName);
    extended->m_Nationality = text(Nationality);
    extended->m_Note = text(Note);
    extended->m_PhoneFather = text(PhoneFather);
    extended->m_PhoneMather = text(PhoneMother);
    extended->m_PlacementTest = text(PlacementTest);
    extended->m_POBox = text(POBox);
    extended->m_SecondName = text(SecondName);
    extended->m_DOB = row.Value(at[BirthDate]).toDate();
    extended->m_SNum = row.Value(at[StudentNumber]).toInt();
    extended->FathersJob = text(FathersJob);
    extended->HowHear = text(HowHear);
    return extended;
}

void SaveExtendedData(Student& student)
{
    // A student whose extended data was never read holds an empty record, and writing it would
    // blank the stored columns, so the save is skipped.
    if (!student.ExtendedLoaded())
        return;
    const DubaiStudent& extended = *student.DubaiStudent();
    const auto text = [](const char* column, const QString& value) {
        return ModuleStudentStorage::ColumnValue{QLatin1String(column), ParameterType::Text, value};
    };
    // Keyed on the student's id. snum is not in the column list, and a date of 0 goes out as Null
    // rather than as day 0.
    ModuleStudentStorage::UpdateLiveRows(
        QStringLiteral("Students"),
        {text("fax", extended.m_Fax), text("fullname", extended.m_FullName),
         text("nationality", extended.m_Nationality), text("note", extended.m_Note),
         text("phonefather", extended.m_PhoneFather), text("phonemather", extended.m_PhoneMather),
         text("placementtest", extended.m_PlacementTest), text("pobox", extended.m_POBox),
         text("secondname", extended.m_SecondName),
         {QStringLiteral("dob"), ParameterType::DateOnly,
          extended.m_DOB == 0 ? Variant::Null() : Variant::FromDate(extended.m_DOB)},
         text("fathersjob", extended.FathersJob), text("howhear", extended.HowHear)},
        {{QStringLiteral("id"), ParameterType::Integer, student.id()}});
}

qint32 GetStudentNumber(qint32 id)
{
    // Counts the live rows with an id up to the given one: with live ids 3, 5 and 9, id 5 gives 2
    // and id 9 gives 3.
    RecordSetWrapper count(ModuleActionHelper::GetConnection().Execute(
        QStringLiteral("select count(*) from Students where [deleted]=false and id<=%1 ").arg(id)));
    const qint32 number = count.Ready() ? count.Value(0).toInt() : 0;
    // A count of 0, whether from no live row at or below the id or from no result row, is reported
    // to the user as an AppError instead of being returned.
    if (number == 0)
        throw AppError(AppError::UserMessage, QString(), QStringLiteral("Student doesn't have any number"));
    return number;
}

}
