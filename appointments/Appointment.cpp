/*
 * Keeps appointment records in the Appointments table and moves them between table rows and the
 * record's fields. One list of columns, each tied to a field, drives both loading and writing, so
 * the order of reads and of bound values follows it. Every save first checks the day and time. A
 * save of a stored record, and every delete, claims the row at the version the record was loaded
 * with and writes in the same transaction, so a refused claim leaves the row untouched. After a
 * successful write the record's version moves on to match what it stored.
 */
#include "Appointment.h"

#include "Connection.h"
#include "LanguageTexts.h"
#include "ModuleActionHelper.h"
#include "ModuleSchema.h"
#include "RecordValue.h"
#include "RowVersion.h"
#include "Transaction.h"
#include "TransactionScope.h"

namespace {

// The table that every statement, schema step and row claim here names.
const QString Table = QStringLiteral("Appointments");
// The name the record gives as the source of date refusals and row claims.
const QString Source = QStringLiteral("Appointment");

// Refuses, before anything is written, a day or time that is no date: it would be stored as
// nothing, or as a day no list can show.
void checkBeforeSave(const Appointment& record)
{
    // Named by the captions of the appointment dialog's boxes.
    const LanguageTexts texts = LanguageTexts::ForWindow(QStringLiteral("appointment"));
    // The section of the appointment dialog's language file; the last argument of each Text call
    // is the caption used when the file has no such key.
    const QString section = QStringLiteral("Appointment");
    // Each check is given the caption the user sees on the box, so a refusal points at the box to
    // correct; the date is checked before the time.
    RecordValue::CheckDate(record.AppointmentDate, texts.Text(section, QStringLiteral("date"), QStringLiteral("Date")),
                           Source);
    RecordValue::CheckDate(record.AppointmentTime, texts.Text(section, QStringLiteral("time"), QStringLiteral("Time")),
                           Source);
}

}

// Built once on first use and never changed, so a field's index here is the same in every load and
// save. The name is the table's column and need not match the field's name (EMail feeds Email,
// notes feeds Notes). dayNumber marks the two columns stored as REAL day numbers and bound as
// doubles; every other column is bound as text.
const std::vector<Appointment::Column>& Appointment::Columns()
{
    // A function-local static: it is built on the first call, and the language makes that first
    // build thread-safe.
    static const std::vector<Column> columns = {
        {"CallerName", &Appointment::CallerName, false},
        {"FatherMobile", &Appointment::FatherMobile, false},
        {"MotherMobile", &Appointment::MotherMobile, false},
        {"HomePhone", &Appointment::HomePhone, false},
        {"Fax", &Appointment::Fax, false},
        {"EMail", &Appointment::Email, false},
        {"FatherJob", &Appointment::FatherJob, false},
        {"notes", &Appointment::Notes, false},
        {"NameOfStudent1", &Appointment::NameOfStudent1, false},
        {"Grade1", &Appointment::Grade1, false},
        {"School1", &Appointment::School1, false},
        {"Notes1", &Appointment::Notes1, false},
        {"SuggestedClass1", &Appointment::SuggestedClass1, false},
        {"NameOfStudent2", &Appointment::NameOfStudent2, false},
        {"Grade2", &Appointment::Grade2, false},
        {"School2", &Appointment::School2, false},
        {"Notes2", &Appointment::Notes2, false},
        {"SuggestedClass2", &Appointment::SuggestedClass2, false},
        {"NameOfStudent3", &Appointment::NameOfStudent3, false},
        {"Grade3", &Appointment::Grade3, false},
        {"School3", &Appointment::School3, false},
        {"Notes3", &Appointment::Notes3, false},
        {"SuggestedClass3", &Appointment::SuggestedClass3, false},
        {"NameOfStudent4", &Appointment::NameOfStudent4, false},
        {"Grade4", &Appointment::Grade4, false},
        {"School4", &Appointment::School4, false},
        {"Notes4", &Appointment::Notes4, false},
        {"SuggestedClass4", &Appointment::SuggestedClass4, false},
        {"AppointmentTime", &Appointment::AppointmentTime, true},
        {"AppointmentDate", &Appointment::AppointmentDate, true},
        {"HowHear", &Appointment::HowHear, false},
        {"SuitableTime", &Appointment::SuitableTime, false},
    };
    return columns;
}

// The three steps run in this order because the table must exist before a column can be added to
// it. The create statement has neither notes nor rowversion, so a new table gets both from the two
// later steps, just as an older table without them does.
void Appointment::UpdateDB()
{
    // Lengths are not declared: the boxes keep their limits and storage never fails on length.
    ModuleSchema::Ensure(
        "select * from Appointments",
        {"create table Appointments ( ID INTEGER PRIMARY KEY AUTOINCREMENT, CallerName TEXT COLLATE NOCASE, "
         "FatherMobile TEXT COLLATE NOCASE, MotherMobile TEXT COLLATE NOCASE, HomePhone TEXT COLLATE NOCASE, "
         "Fax TEXT COLLATE NOCASE, EMail TEXT COLLATE NOCASE, FatherJob TEXT COLLATE NOCASE, "
         "NameOfStudent1 TEXT COLLATE NOCASE, Grade1 TEXT COLLATE NOCASE, School1 TEXT COLLATE NOCASE, "
         "Notes1 TEXT COLLATE NOCASE, SuggestedClass1 TEXT COLLATE NOCASE, "
         "NameOfStudent2 TEXT COLLATE NOCASE, Grade2 TEXT COLLATE NOCASE, School2 TEXT COLLATE NOCASE, "
         "Notes2 TEXT COLLATE NOCASE, SuggestedClass2 TEXT COLLATE NOCASE, "
         "NameOfStudent3 TEXT COLLATE NOCASE, Grade3 TEXT COLLATE NOCASE, School3 TEXT COLLATE NOCASE, "
         "Notes3 TEXT COLLATE NOCASE, SuggestedClass3 TEXT COLLATE NOCASE, "
         "NameOfStudent4 TEXT COLLATE NOCASE, Grade4 TEXT COLLATE NOCASE, School4 TEXT COLLATE NOCASE, "
         "Notes4 TEXT COLLATE NOCASE, SuggestedClass4 TEXT COLLATE NOCASE, "
         "AppointmentTime REAL, AppointmentDate REAL, HowHear TEXT COLLATE NOCASE, SuitableTime TEXT COLLATE NOCASE) "});
    ModuleSchema::Ensure("select notes from Appointments ",
                         ModuleSchema::AddColumns(Table, {QStringLiteral("notes TEXT COLLATE NOCASE")}));
    // Loads and row claims read this column, so it must exist before any record is loaded or
    // saved.
    ModuleSchema::Ensure("select rowversion from Appointments ", RowVersion::AddTo(Table));
}

void Appointment::LoadFromDB(const RecordSetWrapper& rsw)
{
    // The id and version are read by their own names; they are not in Columns, which lists only
    // the fields that Fields binds.
    const qint64 loadedId = rsw.Value(QStringLiteral("id")).toInteger();
    std::vector<Variant> values;
    for (const Column& column : Columns())
        values.push_back(rsw.Value(QLatin1String(column.name)));
    const qint64 loadedVersion = rsw.Value(RowVersion::Column).toInteger();
    // Every column is read before any field changes, so a failed load leaves the record whole.
    id = loadedId;
    // values[i] came from Columns()[i], so each value lands in the field its column feeds.
    for (std::size_t index = 0; index < values.size(); ++index)
        this->*Columns()[index].field = values[index];
    rowversion = loadedVersion;
}

RecordSetWrapper Appointment::LoadBatch()
{
    // Rows come from the module's connection; each one is read into a record by LoadFromDB.
    return RecordSetWrapper(ModuleActionHelper::GetConnection().Execute(
        QStringLiteral("select * from Appointments order by AppointmentDate, AppointmentTime desc ")));
}

void Appointment::UpdateInDB()
{
    // The check runs before the new-record branch as well, so neither path writes a bad day or
    // time.
    checkBeforeSave(*this);
    // A record never stored has no row to claim, so it is inserted instead, which gives it an id
    // and version 0.
    if (id == ado::NotStoredId) {
        InsertInDB();
        return;
    }
    // The claim and the update share one transaction: a refused claim stops the update, and
    // nothing of this save is written.
    Transaction::Run([&] {
        Claim(ado::RowClaim::Intent::Save);
        ado::RowStatements::Update(ModuleActionHelper::GetConnection(), Table, Fields(),
                                   {{QStringLiteral("id"), ado::ParameterType::Numeric, id}});
    });
    // This line is reached only when the transaction returned. The record then moves on with the
    // row: loaded at version 3 and saved, it holds 4, so its next save claims at 4 and is not
    // refused as stale.
    ++rowversion;
}

void Appointment::InsertInDB()
{
    checkBeforeSave(*this);
    ado::Connection& connection = ModuleActionHelper::GetConnection();
    // The new id reaches the record only through the second callback, so a failed insert leaves id
    // as it was.
    ado::InsertInTransaction(
        connection, [&] { ado::RowStatements::Insert(connection, Table, Fields()); }, [&](qint64 newId) { id = newId; });
    // A new row starts at version 0, which is the version a later save of this record will claim.
    rowversion = 0;
}

void Appointment::DeleyeFromDB()
{
    // The claim and the delete share one transaction, so a refused claim deletes nothing.
    Transaction::Run([&] {
        // The appointment list reads itself again after a refused delete.
        Claim(ado::RowClaim::Intent::DeleteFromList);
        ado::RowStatements::Delete(ModuleActionHelper::GetConnection(), Table,
                                   {{QStringLiteral("id"), ado::ParameterType::Numeric, id}});
    });
}

ado::ColumnValues Appointment::Fields() const
{
    // Builds the bind list in Columns order; its names and types must match the columns that
    // UpdateDB creates.
    ado::ColumnValues fields;
    for (const Column& column : Columns()) {
        const Variant& value = this->*column.field;
        // A day or time never set is stored as day 0.
        if (column.dayNumber)
            fields.push_back({QLatin1String(column.name), ado::ParameterType::Double, value.toDouble()});
        else
            fields.push_back({QLatin1String(column.name), ado::ParameterType::Text, value.toText()});
    }
    return fields;
}

void Appointment::Claim(ado::RowClaim::Intent intent) const
{
    // Another copy's save or deletion since this record was loaded is refused, never written over.
    RowVersion::Claim(Table, id, rowversion, QString(), Source, Describe(), intent);
}

// A caller typed as Parent One gives The appointment with "Parent One"; a blank caller gives just
// The appointment.
QString Appointment::Describe() const
{
    const QString caller = CallerName.toText();
    return caller.isEmpty() ? QStringLiteral("The appointment")
                            : QStringLiteral("The appointment with \"") + caller + QLatin1Char('"');
}
