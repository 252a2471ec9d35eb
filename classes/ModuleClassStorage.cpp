/*
 * Stores classes in table Classes. Each save is first checked, then written inside one
 * transaction. Updates and deletes claim the row at the version the class was loaded with, so a
 * class changed or deleted in another copy of the program is refused rather than overwritten. A
 * class's times of day go to CL01, and a delete only sets the deleted flag on the class and on
 * every row it owns.
 */
#include "ModuleClassStorage.h"

#include "AppError.h"
#include "Class.h"
#include "Connection.h"
#include "EventDispatcher.h"
#include "LanguageTexts.h"
#include "ModuleActionHelper.h"
#include "ModuleActionHelperClasses.h"
#include "RecordValue.h"
#include "RowStatements.h"
#include "RowVersion.h"
#include "Transaction.h"
#include "TransactionScope.h"

namespace {

using ado::ParameterType;

const QString Table = QStringLiteral("Classes");
const QString Live = QStringLiteral("[deleted]=false");
const QString Source = QStringLiteral("ModuleClassStorage");

// The seven stored columns of a Classes row, in the order of the table.
ado::ColumnValues columns(const Class& record)
{
    // The columns are given in the order of the table.
    return {
        {QStringLiteral("level"), ParameterType::Text, record.level()},
        {QStringLiteral("codecollege"), ParameterType::Text, record.CollegeCode()},
        {QStringLiteral("codeschool"), ParameterType::Text, record.SchoolCode()},
        {QStringLiteral("start"), ParameterType::Date, Variant::FromDate(record.DateStart())},
        {QStringLiteral("end"), ParameterType::Date, Variant::FromDate(record.DateEnd())},
        {QStringLiteral("idteacher"), ParameterType::Numeric, record.TeacherID()},
        {QStringLiteral("days"), ParameterType::Text, record.Days()},
    };
}

// A class deleted, or saved by another copy, since it was loaded is reported, never written over.
void claim(const Class& record, ado::RowClaim::Intent intent = ado::RowClaim::Intent::Save)
{
    RowVersion::Claim(Table, record.id(), record.RowVersion(), Live, Source,
                      QStringLiteral("The class \"%1\"").arg(record.level()), intent);
}

}

namespace ModuleClassStorage {

void CheckDates(const Class& record, bool withTimes, const QString& source)
{
    // Named by the class dialog's captions in the interface language.
    const LanguageTexts texts = LanguageTexts::ForWindow(QStringLiteral("class"));
    // Each date is named by the dialog caption under key in the "Labels" section, with builtIn as
    // the fallback text.
    const auto check = [&](double value, const char* key, const char* builtIn) {
        RecordValue::CheckDate(value, texts.Text(QStringLiteral("Labels"), QLatin1String(key), QLatin1String(builtIn)),
                               source);
    };
    check(record.DateStart(), "startdate", "Start date");
    check(record.DateEnd(), "enddate", "End date");
    if (withTimes) {
        check(record.TimeStart(), "starttime", "Start time");
        check(record.TimeEnd(), "endtime", "End time");
    }
}

void CheckBeforeSave(const Class& record)
{
    // The order of the checks sets which message the user sees: invalid dates first, then start
    // after end, then missing details.
    CheckDates(record, true, Source);
    if (record.DateStart() > record.DateEnd())
        throw AppError(AppError::UserMessage, Source, QStringLiteral("End date can't be less than start date."));
    // Any one of the three is enough; a class with only a school code passes.
    if (record.level().isEmpty() && record.SchoolCode().isEmpty() && record.CollegeCode().isEmpty())
        throw AppError(AppError::UserMessage, Source,
                       QStringLiteral("Not enough information.\nEnter 'Level', 'School Code' and 'College Code'."));
}

void InsertClass(Class& record)
{
    CheckBeforeSave(record);
    ado::Connection& connection = ModuleActionHelper::GetConnection();
    // The insert runs first, then the new id is stored in the class, then the CL01 row is written;
    // the times row needs that id as its key.
    ado::InsertInTransaction(
        connection, [&] { ado::RowStatements::Insert(connection, Table, columns(record)); },
        [&](qint64 id) { record.setId(static_cast<qint32>(id)); }, [&] { ModuleActionHelper::InsertClassTimes(record); });
    // A freshly inserted row starts at version 0, which the next update claims.
    record.setRowVersion(0);
}

void UpdateClass(Class& record)
{
    CheckBeforeSave(record);
    Transaction::Run([&] {
        // The claim comes before any write, so a refused claim leaves the transaction with nothing
        // written.
        claim(record);
        ado::RowStatements::Update(ModuleActionHelper::GetConnection(), Table, columns(record),
                                   {{QStringLiteral("id"), ParameterType::Numeric, record.id()}}, Live);
        ModuleActionHelper::SaveClassTimes(record);
    });
    // Done only after the transaction succeeds; a class loaded at version 3 now holds 4.
    record.setRowVersion(record.RowVersion() + 1);
    // This copy's other windows holding the class carry on from the stored version rather than
    // take their own copy's save for another copy's change.
    EventDispatcher::instance().FireOnClassStored(record.id(), record.RowVersion());
}

void DeleteClass(const Class& record)
{
    // The rows the class owns come first and the Classes row last; each entry pairs a table with
    // the column that holds the class id.
    const std::pair<const char*, const char*> owned[] = {
        {"Attendance", "idclass"}, {"ClassChanges", "idclass"}, {"StudentClass", "idclass"},
        {"Exams", "idclass"},      {"CL01", "cl01"},            {"Classes", "id"},
    };
    Transaction::Run([&] {
        // The class list reads itself again after a refused delete.
        claim(record, ado::RowClaim::Intent::DeleteFromList);
        // No live filter is used here, so rows already deleted are marked again.
        for (const auto& [table, key] : owned)
            ado::RowStatements::Update(ModuleActionHelper::GetConnection(), QLatin1String(table),
                                       {{QStringLiteral("deleted"), ParameterType::Boolean, true}},
                                       {{QLatin1String(key), ParameterType::Numeric, record.id()}});
    });
}

}
