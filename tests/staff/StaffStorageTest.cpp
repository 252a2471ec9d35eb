/*
 * Checks the staff storage commands ("New Teacher DB", "Old Teacher DB", "Fill Teacher List") and
 * DeleteTeacher against a real database through the fixture. Most tests take row counts over
 * Teachers, T01 and SalaryInfo before and after a command, so a refused or failed call can be
 * shown to write nothing. Failures are caused by statement hooks that throw on chosen SQL. The
 * row-version checks and AnotherCopy simulate a second program writing the same file between or
 * during this program's steps.
 */
#include "ActionManager.h"
#include "AnotherCopy.h"
#include "Connection.h"
#include "DayNumber.h"
#include "ModuleActionHelper.h"
#include "ModuleActionHelperStaff.h"
#include "StaffFixture.h"

#include <gtest/gtest.h>
#include <map>

namespace {

class StaffStorageTest : public StaffFixture {
protected:
    // Reduces a list to full names, so that both order and content can be compared as one value.
    static QStringList names(const TeacherList& persons)
    {
        QStringList list;
        for (const auto& record : persons)
            list << record->FullName();
        return list;
    }

    // One person with every field the pages set.
    static std::shared_ptr<Teacher> fullPerson()
    {
        auto record = person(QStringLiteral("Ann"), QStringLiteral("Lee"), Teacher::KindEmployee);
        record->setPhoneHome(QStringLiteral("0123"));
        record->setPhoneMobile(QStringLiteral("0456"));
        record->setEmail(QStringLiteral("ann@school.example"));
        // Dates are kept as day numbers from DayNumber; the salary date is wrapped in a date
        // Variant instead.
        record->setContractStart(DayNumber::FromDate(QDate(2023, 9, 1)));
        record->setMarried(2);
        // The first test reads this apostrophe back unchanged, so storing must keep quote
        // characters in text intact.
        record->setQualification(QStringLiteral("M.A. O'Neill College"));
        record->setSex(1);
        record->setEmName(QStringLiteral("Bo Lee"));
        record->setEmPhone(QStringLiteral("0789"));
        record->setEmploeeId(QStringLiteral("00042"));
        record->setJobTitle(QStringLiteral("Bursar"));
        record->setSalaryDate(Variant::FromDate(DayNumber::FromDate(QDate(2024, 3, 15))));
        record->setBasicSalary(1200.5);
        record->setTax(10.25);
        record->setSocialSecurity(3.0);
        record->setLoan(4.0);
        record->setBonus(5.0);
        record->setAdvance(6.0);
        record->setGrossSalary(1300.0);
        record->setNetSalary(1100.75);
        return record;
    }

    // Gives three counts, in the order Teachers, T01, SalaryInfo, each counting only rows with
    // deleted=0 for that person.
    static Lines liveRowCounts(qint32 id)
    {
        return rows(QStringLiteral("select count(*) from Teachers where id=%1 and deleted=0 union all "
                                   "select count(*) from T01 where tid=%1 and deleted=0 union all "
                                   "select count(*) from SalaryInfo where teacherid=%1 and deleted=0")
                        .arg(id));
    }
};

TEST_F(StaffStorageTest, ANewPersonMakesOneLiveRowInEachTableAndReadsBackEqual)
{
    const auto record = fullPerson();
    save(QStringLiteral("New Teacher DB"), record);
    // The id is filled in by the command, so a positive id shows the insert ran.
    ASSERT_GT(record->id(), 0);
    EXPECT_EQ(liveRowCounts(record->id()), (Lines{"1", "1", "1"}));
    // What no page sets is stored empty, false and at day 0.
    EXPECT_EQ(rows(QStringLiteral("select estatus, cend, wpr, wpend, tflag, rowversion from Teachers where id=%1")
                       .arg(record->id())),
              Lines{"|0|0|0|1|0"});

    // This person is the only employee stored, so the list must hold exactly one record.
    const TeacherList loaded = fill(Teacher::KindEmployee);
    ASSERT_EQ(loaded.size(), 1u);
    const Teacher& back = *loaded.front();
    EXPECT_EQ(back.id(), record->id());
    // Members held as Variants are turned to text so that every text field can be checked in one
    // loop.
    for (const auto& [text, expected] : std::vector<std::pair<QString, QString>>{
             {back.FirstName(), "Ann"}, {back.Surname(), "Lee"}, {back.PhoneHome(), "0123"},
             {back.PhoneMobile(), "0456"}, {back.Email(), "ann@school.example"},
             {back.Qualification(), "M.A. O'Neill College"}, {back.EmName().toText(), "Bo Lee"},
             {back.EmPhone().toText(), "0789"}, {back.EmploeeId().toText(), "00042"},
             {back.JobTitle().toText(), "Bursar"}})
        EXPECT_EQ(text, expected);
    EXPECT_EQ(back.ContractStart(), record->ContractStart());
    EXPECT_EQ(back.Married(), 2);
    EXPECT_EQ(back.Sex(), 1);
    // The salary date is compared as a day number rather than as the Variant that holds it.
    EXPECT_EQ(back.SalaryDate().toDate(), record->SalaryDate().toDate());
    EXPECT_EQ(back.BasicSalary().toDouble(), 1200.5);
    EXPECT_EQ(back.Tax().toDouble(), 10.25);
    EXPECT_EQ(back.NetSalary().toDouble(), 1100.75);
    EXPECT_EQ(back.GrossSalary().toDouble(), 1300.0);
    EXPECT_EQ(back.tflag().toInt(), Teacher::KindEmployee);
}

TEST_F(StaffStorageTest, TheNameCheckWritesNothing)
{
    const auto stored = store(QStringLiteral("Cy"), QStringLiteral("Old"));
    // The snapshot includes the surname list, so an update that renamed the person without adding
    // rows would still be caught.
    const Lines before = rows("select count(*) from Teachers union all select count(*) from T01 union all "
                              "select count(*) from SalaryInfo union all select group_concat(surname) from Teachers");
    struct Case {
        const char* command;
        QString firstName;
        QString surname;
    };
    for (const Case& c : {Case{"New Teacher DB", "", "Lee"}, Case{"New Teacher DB", "Ann", ""},
                          Case{"Old Teacher DB", "", "Changed"}, Case{"Old Teacher DB", "Changed", ""}}) {
        SCOPED_TRACE(c.command);
        // The "Old" cases reuse the one stored record. Each case sets both names, so one case's
        // blank name does not carry into the next, while the stored row must keep "Old".
        auto record = QLatin1String(c.command) == QLatin1String("Old Teacher DB") ? stored : person("", "");
        record->setFirstName(c.firstName);
        record->setSurname(c.surname);
        const AppError error = raised([&] { save(QLatin1String(c.command), record); });
        // A missing name is reported to the user as UserMessage, not as a database error.
        EXPECT_EQ(error.number(), AppError::UserMessage);
        EXPECT_EQ(error.description(), QStringLiteral("Enter firstname and surname."));
        EXPECT_EQ(rows("select count(*) from Teachers union all select count(*) from T01 union all "
                       "select count(*) from SalaryInfo union all select group_concat(surname) from Teachers"),
                  before);
    }
    // Blanks are no name: they are refused as the empty text is.
    const AppError blanks = raised([&] { store(QStringLiteral(" "), QStringLiteral(" ")); });
    EXPECT_EQ(blanks.description(), QStringLiteral("Enter firstname and surname."));
}

TEST_F(StaffStorageTest, AFailureInTheSecondOrThirdTableUndoesTheWholeSaveAndTheNextSaveInsertsOnce)
{
    // The Teachers insert comes before both failing statements, so each pass checks that a row
    // already written in that table is undone too.
    for (const char* table : {"insert into T01", "insert into SalaryInfo"}) {
        SCOPED_TRACE(table);
        const Lines before = rows("select count(*) from Teachers union all select count(*) from T01 union all "
                                  "select count(*) from SalaryInfo");
        auto record = person(QStringLiteral("Ann"), QStringLiteral("Lee"));
        failStatementsContaining(QLatin1String(table));
        EXPECT_EQ(raised([&] { save(QStringLiteral("New Teacher DB"), record); }).description(),
                  QStringLiteral("injected failure"));
        // A level of 0 shows that the command closed its transaction even though it failed.
        EXPECT_EQ(ModuleActionHelper::GetConnection().TransactionLevel(), 0);
        EXPECT_EQ(rows("select count(*) from Teachers union all select count(*) from T01 union all "
                       "select count(*) from SalaryInfo"),
                  before);
        // The hook is removed before the retry; otherwise the retry would fail on the same
        // statement.
        ModuleActionHelper::GetConnection().setStatementHook({});
        // A failed new person is new again; the next save then inserts once.
        EXPECT_EQ(record->id(), 0);
        save(QStringLiteral("New Teacher DB"), record);
        // Exactly one live row per table means the failed attempt left no partial rows and the
        // retry did not insert twice.
        EXPECT_EQ(liveRowCounts(record->id()), (Lines{"1", "1", "1"}));
    }
}

TEST_F(StaffStorageTest, UpdatesFillAMissingExtraOrSalaryRowOnceAndChangeItAfterwards)
{
    const auto record = store(QStringLiteral("Ann"), QStringLiteral("Lee"));
    // The person's extras and salary rows are removed directly, so the first update has to insert
    // them instead of changing them.
    execute(QStringLiteral("delete from T01 where tid=%1").arg(record->id()));
    execute(QStringLiteral("delete from SalaryInfo where teacherid=%1").arg(record->id()));
    // The row version starts at 0 after the insert and rises by one each round. Round 1 therefore
    // reads "Lee1/1" and round 3 reads "Lee3/3", while round 1 also puts back the deleted rows and
    // later rounds change them.
    for (int round = 1; round <= 3; ++round) {
        record->setQualification(QStringLiteral("Q%1").arg(round));
        record->setJobTitle(QStringLiteral("J%1").arg(round));
        record->setSurname(QStringLiteral("Lee%1").arg(round));
        save(QStringLiteral("Old Teacher DB"), record);
        EXPECT_EQ(rows(QStringLiteral("select t02 from T01 where tid=%1 union all "
                                      "select JobTitle from SalaryInfo where teacherid=%1 union all "
                                      "select surname || '/' || rowversion from Teachers where id=%1")
                           .arg(record->id())),
                  (Lines{QStringLiteral("Q%1").arg(round).toStdString(), QStringLiteral("J%1").arg(round).toStdString(),
                         QStringLiteral("Lee%1/%1").arg(round).toStdString()}));
        // The in-memory row version follows the stored one, so the next update is checked against
        // the right version.
        EXPECT_EQ(record->RowVersion(), round);
    }
    // The kind of a stored person never changes.
    record->settflag(2);
    save(QStringLiteral("Old Teacher DB"), record);
    // The kind 2 set on the record is ignored by the update, and the stored tflag stays 0.
    EXPECT_EQ(rows(QStringLiteral("select tflag from Teachers where id=%1").arg(record->id())), Lines{"0"});
}

TEST_F(StaffStorageTest, AnUpdateOverAChangedOrDeletedPersonIsRefusedAndWritesNothing)
{
    const auto record = store(QStringLiteral("Ann"), QStringLiteral("Lee"));
    struct Case {
        const char* name;
        const char* change;
        const char* message;
    };
    // The first case raises the row version as another copy's save would. The second runs on top
    // of it and marks the row deleted, and its message must be "no longer exists", so the deletion
    // is reported rather than the version change. The record still holds row version 0 in both
    // cases.
    for (const Case& c : {Case{"saved by another copy", "update Teachers set surname='Other', rowversion=rowversion+1",
                               "was changed in another copy of the program"},
                          Case{"deleted meanwhile", "update Teachers set deleted=1", "no longer exists"}}) {
        SCOPED_TRACE(c.name);
        execute(QLatin1String(c.change) + QStringLiteral(" where id=%1").arg(record->id()));
        // The snapshot also counts T01 rows, so a refused update cannot add an extras row unseen.
        const Lines before = rows("select surname, rowversion, deleted, (select count(*) from T01) from Teachers");
        record->setQualification(QStringLiteral("Changed"));
        const AppError error = raised([&] { save(QStringLiteral("Old Teacher DB"), record); });
        EXPECT_EQ(error.number(), AppError::UserMessage);
        EXPECT_TRUE(error.description().contains(QLatin1String(c.message))) << error.description().toStdString();
        EXPECT_EQ(rows("select surname, rowversion, deleted, (select count(*) from T01) from Teachers"), before);
        // The qualification "Changed" never reached T01, so t02 is still empty.
        EXPECT_EQ(rows(QStringLiteral("select t02 from T01 where tid=%1").arg(record->id())), Lines{""});
    }
}

TEST_F(StaffStorageTest, FillTeacherListGivesOneKindInNameOrderAfterWhatTheCollectionHeld)
{
    store(QStringLiteral("Cy"), QStringLiteral("Zed"));
    store(QStringLiteral("ann"), QStringLiteral("Moe"));
    store(QStringLiteral("Ann"), QStringLiteral("Lee"));
    store(QStringLiteral("Eve"), QStringLiteral("Emp"), Teacher::KindEmployee);
    store(QStringLiteral("Cus"), QStringLiteral("Tom"), Teacher::KindCustomer);
    store(QStringLiteral("Del"), QStringLiteral("Eted"));
    // A person marked deleted must not appear in the list.
    execute("update Teachers set deleted=1 where firstname='Del'");
    // A person from before the kind column, with neither extras nor salary data.
    execute("insert into Teachers (surname, firstname, tflag) values ('Null', 'Bea', NULL)");

    // The collection already holds "Kept First", and the result must keep it at the front, so the
    // command appends rather than clearing.
    auto persons = std::make_shared<TeacherList>(TeacherList{person(QStringLiteral("Kept"), QStringLiteral("First"))});
    const std::map<QString, Variant> request = {{QStringLiteral("collection"), Variant::FromObject(persons)},
                                                {QStringLiteral("tflag"), Variant(0)}};
    ActionManager::instance().Execute(QStringLiteral("Fill Teacher List"), Variant::FromObject(request));
    // Ann and ann tie on first name; Lee comes before Moe even though ann Moe was stored first.
    // Bea's NULL kind is listed as kind 0.
    EXPECT_EQ(names(*persons), (QStringList{"Kept First", "Ann Lee", "ann Moe", "Bea Null", "Cy Zed"}));
    // Bea sits at index 3, after Kept, Ann and ann. With no extras or salary rows, her fields must
    // read as the record defaults.
    const Teacher& bea = *persons->at(3);
    EXPECT_EQ(bea.tflag().toInt(), 0);
    EXPECT_EQ(bea.JobTitle().toText(), QString());
    EXPECT_EQ(bea.SalaryDate().toDate(), 0.0);
    EXPECT_EQ(bea.NetSalary().toDouble(), 0.0);
    EXPECT_EQ(bea.Married(), 0);
    EXPECT_EQ(bea.Qualification(), QString());

    // Each kind asked for gives only its own person.
    EXPECT_EQ(names(fill(Teacher::KindEmployee)), QStringList{"Eve Emp"});
    EXPECT_EQ(names(fill(Teacher::KindCustomer)), QStringList{"Cus Tom"});
}

TEST_F(StaffStorageTest, FillTeacherListTakesTheLastExtrasRowAndRunsTwoQueriesForAnyNumberOfPersons)
{
    // The numbers are padded to two digits (P00 to P29), so name order matches number order.
    for (int index = 0; index < 30; ++index)
        store(QStringLiteral("P%1").arg(index, 2, 10, QLatin1Char('0')), QStringLiteral("S"));
    const qint32 first = fill(0).front()->id();
    // A second T01 row is added for P00 after the one made by store. The listing must use this
    // later row: t02 'later' becomes the qualification and t01 1 becomes Married.
    execute(QStringLiteral("insert into T01 (tid, t01, t02, t03) values (%1, 1, 'later', 1)").arg(first));
    int statements = 0;
    // Every statement adds one to the count. With 30 persons the count must still be 2, so extras
    // are not fetched person by person.
    ModuleActionHelper::GetConnection().setStatementHook([&](const QString&) { ++statements; });
    const TeacherList persons = fill(0);
    EXPECT_EQ(statements, 2);
    ASSERT_EQ(persons.size(), 30u);
    EXPECT_EQ(persons.front()->Qualification(), QStringLiteral("later"));
    EXPECT_EQ(persons.front()->Married(), 1);
}

TEST_F(StaffStorageTest, FillTeacherListGivesCallersWithoutTheRecordIdAndNames)
{
    const auto ann = store(QStringLiteral("Ann"), QStringLiteral("Lee"));
    store(QStringLiteral("Eve"), QStringLiteral("Emp"), Teacher::KindEmployee);
    // A collection of plain Variants gets each person as an array holding the id, the first name
    // and the surname.
    auto values = std::make_shared<std::vector<Variant>>();
    const std::map<QString, Variant> request = {{QStringLiteral("collection"), Variant::FromObject(values)},
                                                {QStringLiteral("tflag"), Variant(0)}};
    ActionManager::instance().Execute(QStringLiteral("Fill Teacher List"), Variant::FromObject(request));
    // Only Ann is kind 0, so Eve the employee is left out.
    ASSERT_EQ(values->size(), 1u);
    const std::vector<Variant>& fields = values->front().toArray();
    EXPECT_EQ(fields.at(0).toInt(), ann->id());
    EXPECT_EQ(fields.at(1).toText(), QStringLiteral("Ann"));
    EXPECT_EQ(fields.at(2).toText(), QStringLiteral("Lee"));

    // A request with no "collection" entry is refused with SubscriptOutOfRange.
    const std::map<QString, Variant> lacking = {{QStringLiteral("tflag"), Variant(0)}};
    EXPECT_EQ(raised([&] {
                  ActionManager::instance().Execute(QStringLiteral("Fill Teacher List"), Variant::FromObject(lacking));
              }).number(),
              AppError::SubscriptOutOfRange);
}

TEST_F(StaffStorageTest, DeletingMarksThePersonAndExtrasTogetherAndLeavesTheRest)
{
    const auto record = store(QStringLiteral("Ann"), QStringLiteral("Lee"));
    // The class and calendar rows that point at the person must survive the deletion.
    execute(QStringLiteral("insert into Classes (level, idteacher) values ('Art', %1)").arg(record->id()));
    execute(QStringLiteral("insert into TeacherCalendar (tid, date, presence) values (%1, 45000, 1)").arg(record->id()));
    // The T01 update fails after the Teachers row is marked, so the whole deletion must be rolled
    // back.
    failStatementsContaining(QStringLiteral("update t01"));
    EXPECT_EQ(raised([&] { ModuleActionHelper::DeleteTeacher(*record); }).description(),
              QStringLiteral("injected failure"));
    EXPECT_EQ(liveRowCounts(record->id()), (Lines{"1", "1", "1"}));
    EXPECT_EQ(ModuleActionHelper::GetConnection().TransactionLevel(), 0);

    ModuleActionHelper::GetConnection().setStatementHook({});
    ModuleActionHelper::DeleteTeacher(*record);
    // Teachers and T01 are marked deleted, while the SalaryInfo row stays live, which is why the
    // third count is 1.
    EXPECT_EQ(liveRowCounts(record->id()), (Lines{"0", "0", "1"}));
    // The class row stays live and the calendar row stays in place after the deletion.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from Classes where idteacher=%1 and deleted=0 union all "
                                  "select count(*) from TeacherCalendar where tid=%1")
                       .arg(record->id())),
              (Lines{"1", "1"}));
    EXPECT_TRUE(fill(0).empty());
}

}

TEST_F(StaffStorageTest, ADeletionOverAnotherCopysSaveIsRefusedAndDeletesNothing)
{
    const auto mine = store(QStringLiteral("Ann"), QStringLiteral("Lee"));
    // The other copy bumps the row version in the file, so the version held by mine is now out of
    // date.
    AnotherCopy::Save(databasePath(), {QStringLiteral("update Teachers set surname='Other', rowversion=rowversion+1 "
                                                      "where id=%1").arg(mine->id())});
    // The snapshot covers surname, the deleted flag and the count of live T01 rows, so a refused
    // deletion must leave all three as they were.
    EXPECT_TRUE(AnotherCopy::DeleteRefused([&] { ModuleActionHelper::DeleteTeacher(*mine); },
                                           [] { return rows("select surname, deleted, (select count(*) from T01 where "
                                                            "deleted=false) from Teachers"); },
                                           ModuleActionHelper::GetConnection()));
}

TEST_F(StaffStorageTest, AnotherCopysSaveBetweenTheQueriesNeverMixesIntoOneList)
{
    const qint32 id = store(QStringLiteral("Ann"), QStringLiteral("Lee"))->id();
    // The qualification is set to B.A. first, so the other copy's change to Ph.D. can be told
    // apart in the list.
    execute(QStringLiteral("update T01 set t02='B.A.' where tid=%1").arg(id));
    // The other copy renames the person and changes the qualification in one save, after the
    // persons were read and before their extras are: the list gives the person as before that save.
    TeacherList listed;
    // The other copy changes both tables in one save. A list that read Teachers before that save
    // and T01 after it would give "Ann Lee" with "Ph.D.", so each expected value shows which side
    // of the save was read.
    AnotherCopy::SaveBetweenParts(ModuleActionHelper::GetConnection(), databasePath(), "from t01",
                                  {QStringLiteral("update Teachers set surname='Other', rowversion=rowversion+1 "
                                                  "where id=%1").arg(id),
                                   QStringLiteral("update T01 set t02='Ph.D.' where tid=%1").arg(id)},
                                  [&] { listed = fill(0); });
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0]->FullName(), "Ann Lee");
    EXPECT_EQ(listed[0]->Qualification(), "B.A.");
    // The listing's reading transaction has ended after the call.
    EXPECT_EQ(ModuleActionHelper::GetConnection().TransactionLevel(), 0);

    // A fresh listing, run after the other copy's save, sees both of its changes.
    const TeacherList again = fill(0);
    EXPECT_EQ(again.at(0)->FullName(), "Ann Other");
    EXPECT_EQ(again.at(0)->Qualification(), "Ph.D.");
}
