/*
 * Reads and writes staff persons across three tables: Teachers, T01 for the extras, and
 * SalaryInfo, each extra row tied to the person by its id. The column builders give the same names
 * and types to inserts and updates, so both write paths stay in step. Each write runs in one
 * transaction; updates and deletes first claim the Teachers row at the version the record was
 * loaded with, and inserts and updates leave the row's version in the record. Loading reads the
 * persons with their salary in one query and the extras in a second, both inside one read
 * transaction.
 */
#include "ModuleActionHelperStaff.h"

#include "ActionManager.h"
#include "AppError.h"
#include "Command.h"
#include "RowStatements.h"
#include "Connection.h"
#include "LanguageTexts.h"
#include "ModuleActionHelper.h"
#include "ReadTransaction.h"
#include "RecordSetWrapper.h"
#include "RecordValue.h"
#include "RowVersion.h"
#include "Transaction.h"
#include "TransactionScope.h"

#include <QHash>

namespace ModuleActionHelper {

namespace {

using ado::ParameterType;

const QString Source = QStringLiteral("ModuleActionHelper");
// The filter for rows not marked deleted; deletes only set the flag, so reads and claims add it to
// skip those rows.
const QString Live = QStringLiteral("[deleted]=false");

// The T01 values of one person as LoadExtras reads them, before LoadTeachers copies them into the
// record.
struct Extras {
    qint32 married = 0;
    QString qualification;
    qint32 sex = 0;
};

// The thirteen columns the insert and the update of Teachers share, in their order.
ado::ColumnValues teacherColumns(const Teacher& person)
{
    // The kind (tflag) is not among these, so an update never changes it; only InsertTeacher adds
    // it.
    return {
        {QStringLiteral("firstname"), ParameterType::Text, person.FirstName()},
        {QStringLiteral("surname"), ParameterType::Text, person.Surname()},
        {QStringLiteral("phonehome"), ParameterType::Text, person.PhoneHome()},
        {QStringLiteral("phonemobile"), ParameterType::Text, person.PhoneMobile()},
        {QStringLiteral("email"), ParameterType::Text, person.Email()},
        {QStringLiteral("estatus"), ParameterType::Text, person.EmploymentStatus()},
        {QStringLiteral("cstart"), ParameterType::DateOnly, Variant::FromDate(person.ContractStart())},
        {QStringLiteral("cend"), ParameterType::DateOnly, Variant::FromDate(person.ContractEnd())},
        {QStringLiteral("wpr"), ParameterType::Boolean, person.WpRequired()},
        {QStringLiteral("wpend"), ParameterType::DateOnly, Variant::FromDate(person.WpEnd())},
        {QStringLiteral("emname"), ParameterType::Text, person.EmName()},
        {QStringLiteral("emcontact"), ParameterType::Text, person.EmPhone()},
        {QStringLiteral("emploeeid"), ParameterType::Text, person.EmploeeId()},
    };
}

ado::ColumnValues t01Columns(const Teacher& person)
{
    // t01, t02 and t03 hold married, qualification and sex, the same order LoadExtras reads them
    // back in.
    return {{QStringLiteral("t01"), ParameterType::Integer, person.Married()},
            {QStringLiteral("t02"), ParameterType::Text, person.Qualification()},
            {QStringLiteral("t03"), ParameterType::Integer, person.Sex()}};
}

ado::ColumnValues salaryColumns(const Teacher& person)
{
    ado::ColumnValues columns = {{QStringLiteral("JobTitle"), ParameterType::Text, person.JobTitle()},
                                 {QStringLiteral("SalaryDate"), ParameterType::DateOnly, person.SalaryDate()}};
    // The eight amounts all bind as Double after the two fixed columns, ten columns in all.
    const std::pair<const char*, Variant> amounts[] = {
        {"BasicSalary", person.BasicSalary()}, {"Tax", person.Tax()},     {"SocialSecurity", person.SocialSecurity()},
        {"Loan", person.Loan()},               {"Bonus", person.Bonus()}, {"Advance", person.Advance()},
        {"GrossSalary", person.GrossSalary()}, {"NetSalary", person.NetSalary()}};
    for (const auto& [column, amount] : amounts)
        columns.push_back({QLatin1String(column), ParameterType::Double, amount});
    return columns;
}

// The row of T01 or SalaryInfo that belongs to the person, by its column naming the person.
ado::ColumnValues ownedBy(const char* column, const Teacher& person)
{
    return {{QLatin1String(column), ParameterType::Integer, person.id()}};
}

// Keys first, then values: the column order of a new row of T01 or SalaryInfo.
ado::ColumnValues joined(ado::ColumnValues keys, const ado::ColumnValues& values)
{
    // keys arrives by value, so the caller's list is untouched; e.g. tid followed by t01 to t03
    // gives four columns.
    keys.insert(keys.end(), values.begin(), values.end());
    return keys;
}

void claim(const Teacher& person, ado::RowClaim::Intent intent = ado::RowClaim::Intent::Save)
{
    // The claim names the Teachers row by id, the version the record was loaded with and the live
    // filter; the text names the person in a refusal. Save is the default intent; DeleteTeacher
    // passes DeleteFromList.
    RowVersion::Claim(QStringLiteral("Teachers"), person.id(), person.RowVersion(), Live, Source,
                      QStringLiteral("The person \"%1\"").arg(person.FullName()), intent);
}

// Live T01 rows of the persons of one kind, by person; of two rows of one person the later wins.
QHash<qint32, Extras> LoadExtras(qint32 kind)
{
    // Only live T01 rows of live persons of the kind are read; coalesce counts a null tflag as 0.
    // Rows come in rowid order and QHash::insert replaces, so of rows 3 and 9 of one person, row 9
    // stays.
    ado::Command query(GetConnection(),
                       QStringLiteral("select [tid], [t01], [t02], [t03] from t01 where [deleted]=false and [tid] in "
                                      "(select [id] from Teachers where [deleted]=false and coalesce([tflag],0)=?) "
                                      "order by rowid"));
    query.AppendParameter(ParameterType::Integer, kind);
    QHash<qint32, Extras> extras;
    for (RecordSetWrapper rows(query.Execute()); rows.Ready(); rows.MoveNext())
        extras.insert(rows.Value(0).toInt(), Extras{rows.Value(1).toInt(), rows.Value(2).toText(), rows.Value(3).toInt()});
    return extras;
}

// The first six columns are read by position, so they must keep the order of LoadTeachers' select;
// the rest go by name. Married, qualification and sex are left for LoadTeachers to fill from the
// extras.
std::shared_ptr<Teacher> ReadPerson(const RecordSetWrapper& row)
{
    auto person = std::make_shared<Teacher>();
    person->setId(row.Value(0).toInt());
    person->setSurname(row.Value(1).toText());
    person->setFirstName(row.Value(2).toText());
    person->setPhoneHome(row.Value(3).toText());
    person->setPhoneMobile(row.Value(4).toText());
    person->setEmail(row.Value(5).toText());
    person->setEmploymentStatus(row.Value(QStringLiteral("estatus")).toText());
    person->setContractStart(row.Value(QStringLiteral("cstart")).toDate());
    person->setContractEnd(row.Value(QStringLiteral("cend")).toDate());
    person->setWpRequired(row.Value(QStringLiteral("wpr")).toBool());
    person->setWpEnd(row.Value(QStringLiteral("wpend")).toDate());
    person->setEmName(row.Value(QStringLiteral("emname")));
    person->setEmPhone(row.Value(QStringLiteral("emcontact")));
    person->setEmploeeId(row.Value(QStringLiteral("emploeeid")));
    person->setJobTitle(row.Value(QStringLiteral("jobtitle")));
    person->setSalaryDate(Variant::FromDate(row.Value(QStringLiteral("SalaryDate")).toDate()));
    person->setBasicSalary(row.Value(QStringLiteral("BasicSalary")).toDouble());
    person->setTax(row.Value(QStringLiteral("Tax")).toDouble());
    person->setSocialSecurity(row.Value(QStringLiteral("SocialSecurity")).toDouble());
    person->setLoan(row.Value(QStringLiteral("Loan")).toDouble());
    person->setBonus(row.Value(QStringLiteral("Bonus")).toDouble());
    person->setAdvance(row.Value(QStringLiteral("Advance")).toDouble());
    person->setGrossSalary(row.Value(QStringLiteral("GrossSalary")).toDouble());
    person->setNetSalary(row.Value(QStringLiteral("NetSalary")).toDouble());
    person->settflag(row.Value(QStringLiteral("tflag")).toInt());
    // The loaded version is what claim compares against on the next update or delete.
    person->setRowVersion(row.Value(QStringLiteral("rowversion")).toInteger());
    return person;
}

}

void CheckTeacher(const Teacher& person)
{
    // A name of blanks is no name: the lists would show the person as nobody.
    if (person.Surname().trimmed().isEmpty() || person.FirstName().trimmed().isEmpty())
        throw AppError(AppError::UserMessage, Source, QStringLiteral("Enter firstname and surname."));
    // The dates the person editor shows go by its captions for the person's kind; those no window
    // shows go by plain words.
    const LanguageTexts texts = LanguageTexts::ForWindow(Teacher::TextsFile(person.tflag().toInt()));
    RecordValue::CheckDate(person.ContractStart(),
                           texts.Text(QStringLiteral("General"), QStringLiteral("date_start"), QStringLiteral("Date start")),
                           Source);
    RecordValue::CheckDate(person.ContractEnd(), QStringLiteral("Contract end"), Source);
    RecordValue::CheckDate(person.WpEnd(), QStringLiteral("Work permit end"), Source);
    RecordValue::CheckDate(person.SalaryDate(),
                           texts.Text(QStringLiteral("Salary"), QStringLiteral("salary_date"), QStringLiteral("Salary date")),
                           Source);
}

void InsertTeacher(Teacher& person)
{
    // The check runs before the connection is touched, so a refused person writes nothing.
    CheckTeacher(person);
    ado::Connection& connection = GetConnection();
    // Three steps: the Teachers row, then the new id stored in the record, then the T01 and
    // SalaryInfo rows; the id must be set first because ownedBy reads it for their tid and
    // teacherid.
    ado::InsertInTransaction(
        connection,
        [&] {
            ado::ColumnValues row = teacherColumns(person);
            row.push_back({QStringLiteral("tflag"), ParameterType::Integer, person.tflag()});
            ado::RowStatements::Insert(connection, QStringLiteral("Teachers"), row);
        },
        [&](qint64 id) { person.setId(static_cast<qint32>(id)); },
        [&] {
            ado::RowStatements::Insert(connection, QStringLiteral("T01"), joined(ownedBy("tid", person), t01Columns(person)));
            ado::RowStatements::Insert(connection, QStringLiteral("SalaryInfo"),
                                       joined(ownedBy("teacherid", person), salaryColumns(person)));
        });
    // Only reached when the transaction succeeded; a new row starts at version 0.
    person.setRowVersion(0);
}

void UpdateTeacher(Teacher& person)
{
    CheckTeacher(person);
    // The claim runs first inside the transaction, so a refused save writes none of the three
    // tables.
    Transaction::Run([&] {
        // A person deleted, or saved by another copy, since it was loaded is reported, never written over.
        claim(person);
        ado::Connection& connection = GetConnection();
        ado::RowStatements::Update(connection, QStringLiteral("Teachers"), teacherColumns(person),
                                   {{QStringLiteral("id"), ParameterType::Integer, person.id()}}, Live);
        // Never a second live row of T01 or SalaryInfo: the live one is updated, a missing one added.
        ado::RowStatements::UpdateElseInsert(connection, QStringLiteral("T01"), t01Columns(person),
                                             ownedBy("tid", person), Live);
        ado::RowStatements::UpdateElseInsert(connection, QStringLiteral("SalaryInfo"), salaryColumns(person),
                                             ownedBy("teacherid", person), Live);
    });
    // The record follows the row's new version: loaded at 4, it now holds 5, so the next save
    // claims 5.
    person.setRowVersion(person.RowVersion() + 1);
}

void LoadTeachers(qint32 kind, TeacherList& persons)
{
    // The six base columns come first, by position, as the stored format has always had them.
    ado::Command query(
        GetConnection(),
        QStringLiteral("select Teachers.[id], Teachers.[surname], Teachers.[firstname], Teachers.[phonehome], "
                       "Teachers.[phonemobile], Teachers.[email], Teachers.[estatus], Teachers.[cstart], "
                       "Teachers.[cend], Teachers.[wpr], Teachers.[wpend], Teachers.[emname], Teachers.[emcontact], "
                       "Teachers.[emploeeid], coalesce(Teachers.[tflag],0) as [tflag], Teachers.[rowversion], "
                       "SalaryInfo.[JobTitle], SalaryInfo.[SalaryDate], SalaryInfo.[BasicSalary], SalaryInfo.[Tax], "
                       "SalaryInfo.[SocialSecurity], SalaryInfo.[Loan], SalaryInfo.[Bonus], SalaryInfo.[Advance], "
                       "SalaryInfo.[GrossSalary], SalaryInfo.[NetSalary] "
                       "from Teachers left join SalaryInfo on (Teachers.[id] = SalaryInfo.[teacherid] and "
                       "SalaryInfo.[deleted]=false) where Teachers.[deleted]=false and coalesce(Teachers.[tflag],0)=? "
                       "order by [firstname],[surname] asc, Teachers.[id], SalaryInfo.rowid"));
    // The kind binds the one placeholder; coalesce lets persons with a null tflag count as kind 0.
    query.AppendParameter(ParameterType::Integer, kind);
    // Each person's row, salary and extras as one save of another copy left them, never two.
    const ado::ReadTransaction read(GetConnection());
    RecordSetWrapper rows(query.Execute());
    // Extras are read once for the whole kind and matched by id in memory, rather than one query
    // per person.
    const QHash<qint32, Extras> extras = LoadExtras(kind);
    for (; rows.Ready(); rows.MoveNext()) {
        std::shared_ptr<Teacher> person = ReadPerson(rows);
        // A person with no live T01 row keeps the record's default extras.
        if (const auto found = extras.constFind(person->id()); found != extras.constEnd()) {
            person->setMarried(found->married);
            person->setQualification(found->qualification);
            person->setSex(found->sex);
        }
        // Records are appended, so anything already in the list stays ahead of them.
        persons.push_back(std::move(person));
    }
}

void StoreTeacher(const std::shared_ptr<Teacher>& person)
{
    // A record whose id is not NotStoredId goes to the update command; e.g. a person loaded with
    // id 12 is stored through "Old Teacher DB".
    const QString name = person->id() != ado::NotStoredId ? QStringLiteral("Old Teacher DB") : QStringLiteral("New Teacher DB");
    // Going through the registered command, not the helper directly, keeps the secretaries' demand
    // of those actions on every store.
    IAction* command = ActionManager::instance().action(name);
    if (!command)
        throw AppError(AppError::InternalError, Source, QStringLiteral("The command \"%1\" is not registered").arg(name));
    command->Execute(Variant::FromObject(person));
}

void DeleteTeacher(const Teacher& person)
{
    // The Teachers and T01 rows are only flagged deleted, in one transaction after the claim;
    // their updates carry no live filter, and SalaryInfo and TeacherCalendar rows are left as they
    // are.
    Transaction::Run([&] {
        // The staff list reads itself again after a refused delete.
        claim(person, ado::RowClaim::Intent::DeleteFromList);
        const ado::ColumnValues deleted = {{QStringLiteral("deleted"), ParameterType::Boolean, true}};
        ado::Connection& connection = GetConnection();
        ado::RowStatements::Update(connection, QStringLiteral("Teachers"), deleted,
                                   {{QStringLiteral("id"), ParameterType::Integer, person.id()}});
        ado::RowStatements::Update(connection, QStringLiteral("t01"), deleted, ownedBy("tid", person));
    });
}

}
