#include "Appointment.h"

#include "Command.h"
#include "Connection.h"
#include "ModuleActionHelper.h"
#include "ModuleSchema.h"
#include "RowVersion.h"
#include "Transaction.h"

#include <QStringList>

namespace {

const QString Table = QStringLiteral("Appointments");
const QString Source = QStringLiteral("Appointment");

}

const std::vector<Appointment::Column>& Appointment::Columns()
{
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
    ModuleSchema::Ensure("select rowversion from Appointments ", RowVersion::AddTo(Table));
}

void Appointment::LoadFromDB(const RecordSetWrapper& rsw)
{
    const qint64 loadedId = rsw.Value(QStringLiteral("id")).toInteger();
    std::vector<Variant> values;
    for (const Column& column : Columns())
        values.push_back(rsw.Value(QLatin1String(column.name)));
    const qint64 loadedVersion = rsw.Value(RowVersion::Column).toInteger();
    // Every column is read before any field changes, so a failed load leaves the record whole.
    id = loadedId;
    for (std::size_t index = 0; index < values.size(); ++index)
        this->*Columns()[index].field = values[index];
    rowversion = loadedVersion;
}

RecordSetWrapper Appointment::LoadBatch()
{
    return RecordSetWrapper(ModuleActionHelper::GetConnection().Execute(
        QStringLiteral("select * from Appointments order by AppointmentDate, AppointmentTime desc ")));
}

void Appointment::UpdateInDB()
{
    QStringList assignments;
    for (const Column& column : Columns())
        assignments << QLatin1String(column.name) + QStringLiteral("=?");
    assignments << RowVersion::Raise;
    ado::Command update(ModuleActionHelper::GetConnection(),
                        QStringLiteral("update Appointments set ") + assignments.join(QStringLiteral(", "))
                            + QStringLiteral(" where [id]=? and ") + RowVersion::Matches);
    AppendFields(update);
    update.AppendParameter(ado::ParameterType::Numeric, id);
    update.AppendParameter(ado::ParameterType::Numeric, rowversion);
    qint64 changed = 0;
    update.Execute(&changed);
    if (changed == 0 && id == NewId) {
        InsertInDB();
        return;
    }
    RowVersion::Check(changed, Table, id, QString(), Source, Describe());
    ++rowversion;
}

void Appointment::InsertInDB()
{
    QStringList names;
    QStringList markers;
    for (const Column& column : Columns()) {
        names << QLatin1String(column.name);
        markers << QStringLiteral("?");
    }
    qint64 newId = NewId;
    Transaction::Run([&] {
        ado::Connection& connection = ModuleActionHelper::GetConnection();
        ado::Command insert(connection, QStringLiteral("insert into Appointments ( ") + names.join(QStringLiteral(", "))
                                            + QStringLiteral(") values( ") + markers.join(QStringLiteral(", "))
                                            + QStringLiteral(") "));
        AppendFields(insert);
        insert.Execute();
        newId = connection.LastInsertId();
    });
    // Only a committed row gives the record its id; a rolled-back insert leaves it new.
    id = newId;
    rowversion = 0;
}

void Appointment::DeleyeFromDB()
{
    ado::Command remove(ModuleActionHelper::GetConnection(), QStringLiteral("delete from Appointments where [id]=?"));
    remove.AppendParameter(ado::ParameterType::Numeric, id);
    remove.Execute();
}

void Appointment::AppendFields(ado::Command& command) const
{
    for (const Column& column : Columns()) {
        const Variant& value = this->*column.field;
        // A day or time never set is stored as day 0.
        if (column.dayNumber)
            command.AppendParameter(ado::ParameterType::Double, value.toDouble());
        else
            command.AppendParameter(ado::ParameterType::Text, value.toText());
    }
}

QString Appointment::Describe() const
{
    const QString caller = CallerName.toText();
    return caller.isEmpty() ? QStringLiteral("The appointment")
                            : QStringLiteral("The appointment with \"") + caller + QLatin1Char('"');
}
