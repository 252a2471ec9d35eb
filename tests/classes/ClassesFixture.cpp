#include "ClassesFixture.h"

#include "ActionManager.h"
#include "ClassCommands.h"
#include "Connection.h"
#include "DayNumber.h"
#include "IAction.h"
#include "ClassSchema.h"
#include "CoreSchema.h"
#include "SchemaRunner.h"
#include "ScriptedLogin.h"
#include "SelectClassesData.h"
#include "ModuleActionHelper.h"
#include "Recordset.h"
#include "SecurityManager.h"
#include "Settings.h"
#include "TestAccounts.h"
#include "QueryRows.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QString number(double value)
{
    // Seventeen significant digits write any double back exactly, so a day number put into SQL
    // text is read back unchanged.
    return QString::number(value, 'g', 17);
}

// Lists the given teachers into the collection of the request, as the staff records do.
class TeacherListStandIn : public IAction {
public:
    explicit TeacherListStandIn(std::vector<std::tuple<qint32, QString, QString>> teachers)
        : m_teachers(std::move(teachers))
    {
    }
    QString name() const override { return QStringLiteral("Fill Teacher List"); }
    void setName(const QString&) override {}
    // Takes a map holding "tflag", which must be 0, and a shared "collection" vector. Each teacher
    // is appended as a three-item Variant list of id, first name and surname. A missing key makes
    // at() throw.
    void Execute(Variant par) override
    {
        const auto request = par.object<std::map<QString, Variant>>();
        EXPECT_EQ(request.at(QStringLiteral("tflag")).toInt(), 0);
        const auto collection = request.at(QStringLiteral("collection")).object<std::shared_ptr<std::vector<Variant>>>();
        for (const auto& [id, firstName, surname] : m_teachers)
            collection->push_back(Variant(std::vector<Variant>{Variant(id), Variant(firstName), Variant(surname)}));
    }

private:
    std::vector<std::tuple<qint32, QString, QString>> m_teachers;
};

}

const QDate ClassesFixture::Today(2024, 5, 15);

ClassesFixture::ClassesFixture()
    : now(DayNumber::FromDate(Today) + 0.4375), clock(Clock::seam(), [this] { return now; })
{
    EXPECT_TRUE(QFile::copy(STARTING_DATABASE, databasePath()));
    // Gives the owner read and write rights on the copy so the schema steps and the tests can
    // change it.
    QFile::setPermissions(databasePath(), QFile::ReadOwner | QFile::WriteOwner);
    const QStringList accounts = TestAccounts::Table({{"office", "secret", {SecurityManager::Secretaries}}});
    // Every statement of the accounts table except the first is run. The accounts exist before the
    // schema steps run and before the login below.
    for (qsizetype index = 1; index < accounts.size(); ++index)
        execute(accounts[index]);
    // The class steps are appended after the core steps, and all of them run in one pass.
    SchemaSteps steps = CoreSchema::Steps();
    for (const SchemaStep& step : ClassSchema::Steps())
        steps.push_back(step);
    SchemaRunner::Run(steps);
    EXPECT_TRUE(ScriptedLogin::LogIn("office", "secret"));
    RegisterCommands(ClassCommands::Table());
}

double ClassesFixture::day(int offset)
{
    return DayNumber::FromDate(Today.addDays(offset));
}

void ClassesFixture::execute(const QString& sql)
{
    ModuleActionHelper::GetConnection().Execute(sql);
}

qint32 ClassesFixture::storeClass(const QString& level, int startOffset, int endOffset, qint32 teacherId,
                                  double timeStart, double timeEnd)
{
    ado::Connection& connection = ModuleActionHelper::GetConnection();
    connection.Execute(QStringLiteral("insert into Classes ([level],[codeschool],[start],[end],[idteacher],[days]) "
                                      "values ('%1', 'S-%1', %2, %3, %4, 'Mon-Wed')")
                           .arg(level)
                           .arg(number(day(startOffset)), number(day(endOffset)))
                           .arg(teacherId));
    // The class id comes from the Classes insert and keys the CL01 row holding the times of day,
    // so the two inserts must stay in this order on one connection.
    const auto id = static_cast<qint32>(connection.LastInsertId());
    connection.Execute(QStringLiteral("insert into CL01 ([cl01],[cl02],[cl03]) values (%1, %2, %3)")
                           .arg(id)
                           .arg(number(timeStart), number(timeEnd)));
    return id;
}

std::shared_ptr<Class> ClassesFixture::newClass(const QString& level, int startOffset, int endOffset)
{
    auto record = std::make_shared<Class>();
    record->setLevel(level);
    record->setDateStart(day(startOffset));
    record->setDateEnd(day(endOffset));
    return record;
}

void ClassesFixture::registerTeachers(const std::vector<std::tuple<qint32, QString, QString>>& teachers)
{
    ActionManager::instance().Add(std::make_unique<TeacherListStandIn>(teachers));
}

void ClassesFixture::useLanguageFile(const QString& name, const QString& language) const
{
    // The file is copied from LANGUAGE_FILES into the program folder's lang directory before the
    // language is chosen.
    EXPECT_TRUE(QFile::copy(QStringLiteral(LANGUAGE_FILES "/") + name, filePath(QStringLiteral("lang/") + name)));
    Settings::instance().setLanguageUsed(language);
}

std::shared_ptr<Class> ClassesFixture::loaded(qint32 id)
{
    auto request = std::make_shared<SelectClassesData>();
    request->flt = 1;
    ActionManager::instance().Execute("Fill Classes DB", Variant::FromObject(request));
    // The loaded list is searched by id; nullptr means the class was not among the loaded ones.
    for (const auto& record : request->col) {
        if (record->id() == id)
            return record;
    }
    return nullptr;
}
