/*
 * Reads students from the Students table, singly or as a whole list together with their classes,
 * enrolment forms and family records, and holds small helpers for saving a photo and for ordering
 * or padding list values. Column positions are looked up by name through Positions and indexed by
 * the enums below. One pair of templates reads a row from either kind of result.
 * LoadStudentsWithDetails runs the student query first, then hands the filled list to the batch
 * readers of classes, enrolment forms and family records.
 */
#include "ModuleActionHelperStudents.h"

#include "AppError.h"
#include "Class.h"
#include "Command.h"
#include "Connection.h"
#include "DubaiStudent.h"
#include "ModuleActionHelper.h"
#include "ModuleActionHelperEnrolment.h"
#include "ModuleActionHelperEnrolmentForm.h"
#include "ReadTransaction.h"
#include "RecordSetWrapper.h"
#include "RowReader.h"
#include "RowStatements.h"
#include "Student.h"

#include <algorithm>

namespace {

// Each enum value indexes the vector that Positions returns for the name list under it, so both
// must list the columns in the same order; a column added to one goes into the other at the same
// place.
enum NameColumn { Surname, FirstName, Street, Postcode, Email, Town, PhoneHome, PhoneMobile, Description };
const ado::ColumnNames NameColumns{"surname", "firstname",  "street",     "postcode",   "email",
                                   "town",    "phonehome", "phonemobile", "description"};

enum StudentColumn { Id, RowVersion, Gender, EmergencyName, EmergencyPhone, DateQ };
const ado::ColumnNames StudentColumns{"id", "rowversion", "gender", "emname", "emcontact", "dateq"};

enum FeeColumn { SessionStart, PayedFee, TotalFee, Balance };
const ado::ColumnNames FeeColumns{"sessionstart", "pfee", "tfee", "balance"};

// The readers below take a row of either kind of result, each giving a Null column as the empty
// value: a result read into memory, or one read a row at a time.
template <class Row>
void readNamesAndAddress(Student& student, const Row& row)
{
    const std::vector<int>& at = row.Positions(NameColumns);
    const auto text = [&](NameColumn column) { return row.Value(at[column]).toText(); };
    student.setSurname(text(Surname));
    student.setFirstName(text(FirstName));
    student.setStreet(text(Street));
    student.setPostcode(text(Postcode));
    student.setEmail(text(Email));
    student.setTown(text(Town));
    student.setPhoneHome(text(PhoneHome));
    student.setPhoneMobile(text(PhoneMobile));
    student.setDescription(text(Description));
}

template <class Row>
std::shared_ptr<Student> readStudent(const Row& row)
{
    const std::vector<int>& at = row.Positions(StudentColumns);
    auto student = std::make_shared<Student>();
    student->setId(row.Value(at[Id]).toInt());
    student->setRowVersion(row.Value(at[RowVersion]).toInteger());
    readNamesAndAddress(*student, row);
    student->setGender(row.Value(at[Gender]));
    student->setEmName(row.Value(at[EmergencyName]).toText());
    student->setEmPhone(row.Value(at[EmergencyPhone]).toText());
    student->setDateQ(row.Value(at[DateQ]));
    return student;
}

// Used only for the rows of the query given to LoadStudentsWithDetails, so that query must carry
// the fee columns as well as those of StudentColumns and NameColumns.
std::shared_ptr<Student> studentOf(const ado::RowReader& row)
{
    std::shared_ptr<Student> student = readStudent(row);
    const std::vector<int>& at = row.Positions(FeeColumns);
    student->setSessionStart(row.Value(at[SessionStart]));
    student->setPayedFee(row.Value(at[PayedFee]));
    student->setTotalFee(row.Value(at[TotalFee]));
    student->setBalance(row.Value(at[Balance]));
    return student;
}

}

namespace ModuleActionHelper {

void ReadNamesAndAddress(Student& student, const RecordSetWrapper& row)
{
    readNamesAndAddress(student, row);
}

std::shared_ptr<Student> ReadStudent(const RecordSetWrapper& row)
{
    return readStudent(row);
}

void ReadRestOfStudent(Student& student)
{
    ado::Command query(GetConnection(), QStringLiteral("select street, postcode, phonemobile, description, gender, "
                                                       "emname, emcontact, dateq, fullname, placementtest, [note] "
                                                       "from Students where [deleted]=false and id=?"));
    query.AppendParameter(ado::ParameterType::Integer, student.id());
    ado::RowReader row = query.Read();
    // A student deleted meanwhile has no row, and then nothing on it is changed.
    if (!row.Next())
        return;
    // Read by position, so these values follow the select list above: Street is column 0 and Note
    // column 10; a column added to the query goes into this enum at the same place.
    enum Rest { Street, Postcode, PhoneMobile, Description, Gender, EmergencyName, EmergencyPhone, DateQ, FullName,
                PlacementTest, Note };
    student.setStreet(row.Text(Street));
    student.setPostcode(row.Text(Postcode));
    student.setPhoneMobile(row.Text(PhoneMobile));
    student.setDescription(row.Text(Description));
    student.setGender(row.Value(Gender));
    student.setEmName(row.Text(EmergencyName));
    student.setEmPhone(row.Text(EmergencyPhone));
    student.setDateQ(row.Value(DateQ));
    const std::shared_ptr<DubaiStudent> extended = student.DubaiStudent();
    extended->m_FullName = row.Text(FullName);
    extended->m_PlacementTest = row.Text(PlacementTest);
    extended->m_Note = row.Text(Note);
}

void LoadStudentsWithDetails(std::vector<std::shared_ptr<Student>>& students, const QString& sql)
{
    // Emptied first, so a query that finds no rows leaves an empty list rather than the previous
    // students.
    students.clear();
    // One state of the file for the students and every join, whatever another copy saves meanwhile.
    const ado::ReadTransaction read(GetConnection());
    // The rows go straight into their students, and each join, read once, into the students it
    // names; none of them is held in memory.
    {
        // The braces end this reader before the batch readers below send their own queries on the
        // same connection.
        ado::RowReader rows(GetConnection(), sql);
        while (rows.Next())
            students.push_back(studentOf(rows));
    }
    if (students.empty())
        return;
    ReadClassesOf(students);
    ReadEnrolmentFieldsOf(students);
    ReadFamilyInfoOf(students);
}

void SaveStudentPicture(qint32 studentId, const std::optional<QByteArray>& picture)
{
    if (!picture)
        return;
    ado::RowStatements::Update(GetConnection(), QStringLiteral("Students"),
                               {{QStringLiteral("picture"), ado::ParameterType::Binary, *picture}},
                               {{QStringLiteral("id"), ado::ParameterType::Integer, studentId}});
}

void SortClassesByDate(std::vector<std::shared_ptr<Class>>& classes)
{
    std::stable_sort(classes.begin(), classes.end(), [](const std::shared_ptr<Class>& a, const std::shared_ptr<Class>& b) {
        // Pairs compare by start first and by end only on a tie: classes running 1 Mar to 30 Apr
        // and 1 Mar to 31 Mar come out with the March-ending one first, and stable_sort keeps
        // equal pairs in their given order.
        return std::pair(a->DateStart(), a->DateEnd()) < std::pair(b->DateStart(), b->DateEnd());
    });
}

QString PadToFour(const QString& text)
{
    // rightJustified pads on the left and, without truncation, returns a longer text whole: "7"
    // gives "   7" and "12345" stays as it is; since a space sorts before digits, "  12" comes
    // before " 100" as text.
    return text.isEmpty() ? text : text.rightJustified(4, QLatin1Char(' '));
}

}
