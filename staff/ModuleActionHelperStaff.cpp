#include "ModuleActionHelperStaff.h"

#include "ActionManager.h"
#include "AppError.h"
#include "Command.h"
#include "Connection.h"
#include "ModuleActionHelper.h"
#include "RecordSetWrapper.h"
#include "RowVersion.h"
#include "Transaction.h"

#include <QHash>

namespace ModuleActionHelper {

namespace {

using ado::ParameterType;

const QString Source = QStringLiteral("ModuleActionHelper");

struct Extras {
    qint32 married = 0;
    QString qualification;
    qint32 sex = 0;
};

// The thirteen values the insert and the update of Teachers share, in their order.
void AppendTeacherValues(ado::Command& command, const Teacher& person)
{
    command.AppendParameter(ParameterType::Text, person.FirstName());
    command.AppendParameter(ParameterType::Text, person.Surname());
    command.AppendParameter(ParameterType::Text, person.PhoneHome());
    command.AppendParameter(ParameterType::Text, person.PhoneMobile());
    command.AppendParameter(ParameterType::Text, person.Email());
    command.AppendParameter(ParameterType::Text, person.EmploymentStatus());
    command.AppendParameter(ParameterType::DateOnly, Variant::FromDate(person.ContractStart()));
    command.AppendParameter(ParameterType::DateOnly, Variant::FromDate(person.ContractEnd()));
    command.AppendParameter(ParameterType::Boolean, person.WpRequired());
    command.AppendParameter(ParameterType::DateOnly, Variant::FromDate(person.WpEnd()));
    command.AppendParameter(ParameterType::Text, person.EmName());
    command.AppendParameter(ParameterType::Text, person.EmPhone());
    command.AppendParameter(ParameterType::Text, person.EmploeeId());
}

void AppendT01Values(ado::Command& command, const Teacher& person)
{
    command.AppendParameter(ParameterType::Integer, person.Married());
    command.AppendParameter(ParameterType::Text, person.Qualification());
    command.AppendParameter(ParameterType::Integer, person.Sex());
}

void AppendSalaryValues(ado::Command& command, const Teacher& person)
{
    command.AppendParameter(ParameterType::Text, person.JobTitle());
    command.AppendParameter(ParameterType::DateOnly, person.SalaryDate());
    for (const Variant& amount : {person.BasicSalary(), person.Tax(), person.SocialSecurity(), person.Loan(),
                                  person.Bonus(), person.Advance(), person.GrossSalary(), person.NetSalary()})
        command.AppendParameter(ParameterType::Double, amount);
}

// Live T01 rows of the persons of one kind, by person; of two rows of one person the later wins.
QHash<qint32, Extras> LoadExtras(qint32 kind)
{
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
    person->setRowVersion(row.Value(QStringLiteral("rowversion")).toInteger());
    return person;
}

}

void CheckTeacherName(const Teacher& person)
{
    if (person.Surname().isEmpty() || person.FirstName().isEmpty())
        throw AppError(AppError::UserMessage, Source, QStringLiteral("Enter firstname and surname."));
}

void InsertTeacher(Teacher& person)
{
    ado::Connection& connection = GetConnection();
    ado::Command insert(connection,
                        QStringLiteral("insert into Teachers ([firstname],[surname],[phonehome],[phonemobile],[email], "
                                       "[estatus],[cstart],[cend],[wpr],[wpend],[emname],[emcontact],[emploeeid],"
                                       "[tflag])values (?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    AppendTeacherValues(insert, person);
    insert.AppendParameter(ParameterType::Integer, person.tflag());
    insert.Execute();
    person.setId(static_cast<qint32>(connection.LastInsertId()));
    person.setRowVersion(0);
}

void UpdateTeacher(Teacher& person)
{
    ado::Command update(GetConnection(),
                        QStringLiteral("update Teachers set [firstname]=?,[surname]=?,[phonehome]=?,[phonemobile]=?,"
                                       "[email]=?, [estatus]=?,[cstart]=?,[cend]=?,[wpr]=?,[wpend]=?, [emname]=?,"
                                       "[emcontact]=?, [emploeeid]=?, ") +
                            RowVersion::Raise + QStringLiteral(" where [id]=? and [deleted]=false and ") +
                            RowVersion::Matches);
    AppendTeacherValues(update, person);
    update.AppendParameter(ParameterType::Integer, person.id());
    update.AppendParameter(ParameterType::Numeric, person.RowVersion());
    qint64 changed = 0;
    update.Execute(&changed);
    RowVersion::Check(changed, QStringLiteral("Teachers"), person.id(), QStringLiteral("[deleted]=false"), Source,
                      QStringLiteral("The person \"%1\"").arg(person.FullName()));
    person.setRowVersion(person.RowVersion() + 1);
}

void InsertT01(const Teacher& person)
{
    ado::Command insert(GetConnection(), QStringLiteral("insert into T01 ([tid],[t01],[t02],[t03]) values (?,?,?,?)"));
    insert.AppendParameter(ParameterType::Integer, person.id());
    AppendT01Values(insert, person);
    insert.Execute();
}

void InsertSalaryInfo(const Teacher& person)
{
    ado::Command insert(GetConnection(),
                        QStringLiteral("insert into SalaryInfo ([teacherid], [JobTitle], [SalaryDate], [BasicSalary], "
                                       "[Tax], [SocialSecurity], [Loan], [Bonus], [Advance], [GrossSalary], "
                                       "[NetSalary])values(?,?,?,?,?, ?,?,?,?,?, ?) "));
    insert.AppendParameter(ParameterType::Integer, person.id());
    AppendSalaryValues(insert, person);
    insert.Execute();
}

void SaveT01(const Teacher& person)
{
    ado::Command update(GetConnection(),
                        QStringLiteral("update T01 set [t01]=?, [t02]=?, [t03]=? where [tid]=? and [deleted]=false"));
    AppendT01Values(update, person);
    update.AppendParameter(ParameterType::Integer, person.id());
    qint64 changed = 0;
    update.Execute(&changed);
    if (changed == 0)
        InsertT01(person);
}

void SaveSalaryInfo(const Teacher& person)
{
    ado::Command update(GetConnection(),
                        QStringLiteral("update SalaryInfo set [JobTitle]=?, [SalaryDate]=?, [BasicSalary]=?, [Tax]=?, "
                                       "[SocialSecurity]=?, [Loan]=?, [Bonus]=?, [Advance]=?, [GrossSalary]=?, "
                                       "[NetSalary]=? where [teacherid]=? and [deleted]=false "));
    AppendSalaryValues(update, person);
    update.AppendParameter(ParameterType::Integer, person.id());
    qint64 changed = 0;
    update.Execute(&changed);
    if (changed == 0)
        InsertSalaryInfo(person);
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
    query.AppendParameter(ParameterType::Integer, kind);
    RecordSetWrapper rows(query.Execute());
    const QHash<qint32, Extras> extras = LoadExtras(kind);
    for (; rows.Ready(); rows.MoveNext()) {
        std::shared_ptr<Teacher> person = ReadPerson(rows);
        if (const auto found = extras.constFind(person->id()); found != extras.constEnd()) {
            person->setMarried(found->married);
            person->setQualification(found->qualification);
            person->setSex(found->sex);
        }
        persons.push_back(std::move(person));
    }
}

void StoreTeacher(const std::shared_ptr<Teacher>& person)
{
    const qint32 id = person->id();
    const qint64 version = person->RowVersion();
    const QString name = id != 0 ? QStringLiteral("Old Teacher DB") : QStringLiteral("New Teacher DB");
    try {
        IAction* command = ActionManager::instance().action(name);
        if (!command)
            throw AppError(AppError::InternalError, Source, QStringLiteral("The command \"%1\" is not registered").arg(name));
        Transaction::Run([&] { command->Execute(Variant::FromObject(person)); });
    } catch (...) {
        // A new person is new again; a stored one keeps the version it was loaded with.
        person->setId(id);
        person->setRowVersion(version);
        throw;
    }
}

void DeleteTeacher(qint32 id)
{
    Transaction::Run([id] {
        ado::Connection& connection = GetConnection();
        ado::Command person(connection, QStringLiteral("update Teachers set [deleted]=true, ") + RowVersion::Raise +
                                            QStringLiteral(" where [id]=?"));
        person.AppendParameter(ParameterType::Integer, id);
        person.Execute();
        ado::Command extras(connection, QStringLiteral("update t01 set [deleted]=true where [tid]=?"));
        extras.AppendParameter(ParameterType::Integer, id);
        extras.Execute();
    });
}

}
