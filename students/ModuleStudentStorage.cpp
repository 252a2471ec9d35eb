#include "ModuleStudentStorage.h"

#include "AppError.h"
#include "Connection.h"
#include "ModuleActionHelper.h"
#include "ModuleActionHelperEnrolment.h"
#include "ModuleActionHelperStudents.h"
#include "ModuleStudentClass.h"
#include "Student.h"
#include "RowVersion.h"
#include "Transaction.h"

#include <QStringList>
#include <limits>

namespace {

using ado::ParameterType;
using ModuleStudentStorage::Columns;

void appendParameters(ado::Command& command, const Columns& columns)
{
    for (const auto& column : columns)
        command.AppendParameter(column.type, column.value);
}

// The student's own columns. Values never given (empty) go only into a new row, where they are
// Null; an update leaves what the row holds. The constant score column is set once, at the insert.
Columns ownColumns(const Student& student, bool inserting)
{
    Columns columns = {
        {QStringLiteral("firstname"), ParameterType::Text, student.FirstName()},
        {QStringLiteral("surname"), ParameterType::Text, student.Surname()},
        {QStringLiteral("street"), ParameterType::Text, student.Street()},
        {QStringLiteral("postcode"), ParameterType::Text, student.Postcode()},
        {QStringLiteral("town"), ParameterType::Text, student.Town()},
        {QStringLiteral("email"), ParameterType::Text, student.Email()},
        {QStringLiteral("phonehome"), ParameterType::Text, student.PhoneHome()},
        {QStringLiteral("phonemobile"), ParameterType::Text, student.PhoneMobile()},
    };
    if (inserting)
        columns.push_back({QStringLiteral("score"), ParameterType::Integer, 0});
    columns.push_back({QStringLiteral("gender"), ParameterType::Integer,
                       student.Gender() == QStringLiteral("Female") ? 0 : 1});
    columns.push_back({QStringLiteral("emname"), ParameterType::Text, student.EmName()});
    columns.push_back({QStringLiteral("emcontact"), ParameterType::Text, student.EmPhone()});
    const Columns given = {
        {QStringLiteral("dateq"), ParameterType::DateOnly, student.DateQ()},
        {QStringLiteral("sessionstart"), ParameterType::DateOnly, student.SessionStart()},
        {QStringLiteral("pfee"), ParameterType::Double, student.PayedFee()},
        {QStringLiteral("tfee"), ParameterType::Double, student.TotalFee()},
        {QStringLiteral("balance"), ParameterType::Double, student.Balance()},
    };
    for (const auto& column : given) {
        if (inserting || !column.value.isEmpty())
            columns.push_back(column);
    }
    return columns;
}

// Runs the save; when it fails, the student gets back the id and family record it had, which the
// rolled-back statements would otherwise point at.
void saveAtomically(Student& student, const std::function<void()>& save)
{
    const qint32 id = student.id();
    const FamilyRecord family = student.FamilyInfo();
    try {
        Transaction::Run(save);
    } catch (...) {
        student.setId(id);
        student.setFamilyInfo(family);
        throw;
    }
}

void runSaves(Student& student, const std::vector<ModuleStudentStorage::DependentSave>& saves)
{
    for (const auto save : saves)
        save(student);
}

}

namespace ModuleStudentStorage {

qint64 UpdateLiveRows(const QString& table, const Columns& values, const Columns& keys)
{
    if (values.empty())
        return 0;
    QStringList assignments;
    for (const auto& column : values)
        assignments << QStringLiteral("[%1]=?").arg(column.column);
    QString sql = QStringLiteral("update %1 set %2 where [deleted]=false").arg(table, assignments.join(QLatin1Char(',')));
    for (const auto& key : keys)
        sql += QStringLiteral(" and [%1]=?").arg(key.column);
    ado::Command command(ModuleActionHelper::GetConnection(), sql);
    appendParameters(command, values);
    appendParameters(command, keys);
    qint64 changed = 0;
    command.Execute(&changed);
    return changed;
}

qint64 InsertRow(const QString& table, const Columns& columns)
{
    QStringList names;
    QStringList markers;
    for (const auto& column : columns) {
        names << QStringLiteral("[%1]").arg(column.column);
        markers << QStringLiteral("?");
    }
    ado::Command command(ModuleActionHelper::GetConnection(),
                         QStringLiteral("insert into %1 (%2) values (%3)")
                             .arg(table, names.join(QLatin1Char(',')), markers.join(QLatin1Char(','))));
    appendParameters(command, columns);
    qint64 added = 0;
    command.Execute(&added);
    return added;
}

void UpdateElseInsert(const QString& table, const Columns& values, const Columns& keys)
{
    if (UpdateLiveRows(table, values, keys) > 0)
        return;
    Columns row = keys;
    row.insert(row.end(), values.begin(), values.end());
    InsertRow(table, row);
}

qint16 ShortInteger(const Variant& value)
{
    const qint64 number = value.isNull() ? 0 : value.toInteger();
    if (number < std::numeric_limits<qint16>::min() || number > std::numeric_limits<qint16>::max())
        throw AppError(AppError::Overflow, QStringLiteral("Student"), QStringLiteral("Overflow"));
    return static_cast<qint16>(number);
}

void InsertStudent(Student& student, const std::vector<DependentSave>& saves)
{
    if (student.FirstName().isEmpty() && student.Surname().isEmpty())
        throw AppError(AppError::UserMessage, QString(),
                       QStringLiteral("Not enough information.\nEnter student's name."));
    saveAtomically(student, [&] {
        InsertRow(QStringLiteral("Students"), ownColumns(student, true));
        // The new id is read on the connection that inserted the row, inside the same transaction.
        student.setId(Variant(ModuleActionHelper::GetConnection().LastInsertId()).toInt());
        runSaves(student, saves);
    });
}

void UpdateStudent(Student& student, const std::vector<DependentSave>& saves)
{
    saveAtomically(student, [&] {
        // Another copy's save since this student was loaded, or its deletion, is refused, never
        // written over or brought back as a new row.
        ClaimStudent(student);
        UpdateLiveRows(QStringLiteral("Students"), ownColumns(student, false),
                       {{QStringLiteral("id"), ParameterType::Integer, student.id()}});
        runSaves(student, saves);
    });
    student.setRowVersion(student.RowVersion() + 1);
}

void ClaimStudent(const Student& student)
{
    RowVersion::Claim(QStringLiteral("Students"), student.id(), student.RowVersion(), QStringLiteral("[deleted]=false"),
                      QStringLiteral("Student"),
                      QStringLiteral("The student \"%1\"").arg((student.FirstName() + QLatin1Char(' ') + student.Surname()).trimmed()));
}

void SaveEnrolments(Student& student, const std::vector<std::shared_ptr<Class>>& classes)
{
    Transaction::Run([&] {
        ClaimStudent(student);
        ModuleActionHelper::SaveStudentClasses(student.id(), classes);
    });
    student.setRowVersion(student.RowVersion() + 1);
}

void SaveMarks(Student& student)
{
    Transaction::Run([&] {
        ClaimStudent(student);
        ModuleStudentClass::SaveStudentMarks(student);
    });
    student.setRowVersion(student.RowVersion() + 1);
}

void SaveClassesOf(Student& student)
{
    ModuleActionHelper::SaveStudentClasses(student.id(), student.Classes());
}

void SavePictureOf(Student& student)
{
    ModuleActionHelper::SaveStudentPicture(student.id(), student.Picture());
}

}
