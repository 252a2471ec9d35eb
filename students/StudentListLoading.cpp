/*
 * Reads the students for the list windows. Load binds each text to the query and hands it to
 * readAll. Under one read transaction, readAll turns each row into a list-only Student with its
 * extended data, then reads the classes of all of them in one call. Reload takes the same path for
 * one live id, and StoredByThisCopy builds on Reload to confirm that a stored row is exactly the
 * version one save of this copy wrote. StudentNumbers gives each live student its place in id
 * order.
 */
#include "StudentListLoading.h"

#include "Command.h"
#include "Connection.h"
#include "DubaiStudent.h"
#include "ModuleActionHelper.h"
#include "ModuleActionHelperEnrolment.h"
#include "RecordSetWrapper.h"
#include "ReadTransaction.h"
#include "RowReader.h"
#include "Student.h"

#include <QHash>
#include <optional>

namespace {

// What the lists show of a student and what finds it again; the rest of its own columns is read
// when the student is opened (ModuleActionHelper::ReadRestOfStudent).
enum ListedColumn {
    Id, RowVersion, FirstName, Surname, PhoneHome, Email, Town, SecondName, PhoneMother, PhoneFather, POBox, Fax,
    Nationality, FathersJob, HowHear, BirthDate, StudentNumber
};
const ado::ColumnNames ListedColumns{"id",          "rowversion",  "firstname",   "surname",    "phonehome", "email",
                                     "town",        "secondname",  "phonemather", "phonefather", "pobox",    "fax",
                                     "nationality", "fathersjob",  "howhear",     "dob",        "snum"};

std::shared_ptr<Student> readListed(const ado::RowReader& row)
{
    // Positions maps the column names to their places in this row set, so the ListedColumn enum
    // indexes `at` in the order of ListedColumns; the two lists must change together.
    const std::vector<int>& at = row.Positions(ListedColumns);
    const auto text = [&](ListedColumn column) { return row.Text(at[column]); };
    auto student = std::make_shared<Student>();
    student->setReadForList();
    student->setId(row.Int(at[Id]));
    student->setRowVersion(row.Integer(at[RowVersion]));
    student->setFirstName(text(FirstName));
    student->setSurname(text(Surname));
    student->setPhoneHome(text(PhoneHome));
    student->setEmail(text(Email));
    student->setTown(text(Town));
    // The extended fields are read from the same row as the student's own, so they need no query
    // of their own.
    auto extended = std::make_shared<DubaiStudent>();
    extended->m_SecondName = text(SecondName);
    extended->m_PhoneMather = text(PhoneMother);
    extended->m_PhoneFather = text(PhoneFather);
    extended->m_POBox = text(POBox);
    extended->m_Fax = text(Fax);
    extended->m_Nationality = text(Nationality);
    extended->FathersJob = text(FathersJob);
    extended->HowHear = text(HowHear);
    extended->m_DOB = row.Date(at[BirthDate]);
    extended->m_SNum = row.Int(at[StudentNumber]);
    student->setDubaiStudent(std::move(extended));
    return student;
}

StudentListLoading::Students readAll(ado::Command& query, std::optional<qint32> onlyStudent)
{
    StudentListLoading::Students students;
    // The students and their classes as one save of another copy left them, never two.
    const ado::ReadTransaction read(ModuleActionHelper::GetConnection());
    {
        ado::RowReader rows = query.Read();
        while (rows.Next())
            students.push_back(readListed(rows));
    }
    // An empty result skips the class read; onlyStudent carries the id when a single student is
    // reloaded and nothing for a list load.
    if (!students.empty())
        ModuleActionHelper::ReadClassesOf(students, onlyStudent);
    return students;
}

}

namespace StudentListLoading {

Students Load(const QString& sql, const QStringList& parameters)
{
    ado::Command query(ModuleActionHelper::GetConnection(), sql);
    // Every parameter is bound as text, in order, to the statement's markers.
    for (const QString& parameter : parameters)
        query.AppendParameter(ado::ParameterType::Text, parameter);
    return readAll(query, std::nullopt);
}

std::shared_ptr<Student> Reload(qint32 id)
{
    ado::Command query(ModuleActionHelper::GetConnection(),
                       QStringLiteral("select Students.* from Students where [deleted]=false and id=?"));
    query.AppendParameter(ado::ParameterType::Integer, id);
    // Runs the same read as a list load, so a reloaded student carries the same fields and classes
    // as the other held ones.
    Students found = readAll(query, id);
    return found.empty() ? nullptr : found.front();
}

std::shared_ptr<Student> StoredByThisCopy(const Student& held, qint64 version)
{
    // Only a held copy exactly one version behind can precede this save: with version 8, a copy at
    // 7 is read anew, while one at 6 or 8 gets nothing without a query.
    if (held.RowVersion() != version - 1)
        return nullptr;
    std::shared_ptr<Student> stored = Reload(held.id());
    // If the row moved past 8 or was deleted since, the reread student is not the one this save
    // stored, and nothing is returned.
    return stored && stored->RowVersion() == version ? stored : nullptr;
}

QHash<qint32, qint32> StudentNumbers()
{
    QHash<qint32, qint32> numbers;
    RecordSetWrapper ids(
        ModuleActionHelper::GetConnection().Execute("select id from Students where [deleted]=false order by id"));
    // Numbers rise from 1 with each row in id order: ids 4, 9 and 12 get 1, 2 and 3.
    for (qint32 number = 1; ids.Ready(); ids.MoveNext(), ++number)
        numbers.insert(ids.Value(0).toInt(), number);
    return numbers;
}

}
