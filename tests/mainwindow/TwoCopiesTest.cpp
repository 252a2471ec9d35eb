/*
 * For each kind of stored record, two copies of the program load the same record over separate
 * connections, and the tests check that a save or deletion from a stale copy is refused with a
 * user message and changes nothing. Each RecordKind gives fresh and load, which build a Copy of
 * closures sharing one in-memory object, and stored, which reads the watched field straight from
 * the database. TwoCopiesTest::step closes the helper's connection before each step, and
 * expectRefused compares stored() before and after the refused step. The second test saves one
 * object again and again to check a record stays saveable after its own save.
 */
#include "ActionManager.h"
#include "AppError.h"
#include "Appointment.h"
#include "Class.h"
#include "CommandRegistration.h"
#include "DayNumber.h"
#include "Fee.h"
#include "ModCalc.h"
#include "ModMain.h"
#include "ModuleActionHelper.h"
#include "ModuleActionHelperClassLevels.h"
#include "ModuleActionHelperStaff.h"
#include "ModuleActionHelperStudents.h"
#include "ModuleSchoolInfo.h"
#include "ParentClass.h"
#include "PasswordHash.h"
#include "ProgramFolderFixture.h"
#include "QueryRows.h"
#include "SchemaUpgrade.h"
#include "SecurityManager.h"
#include "SelectClassesData.h"
#include "Student.h"
#include "Teacher.h"
#include "TestAccounts.h"
#include "UpgradedDatabase.h"
#include "UserRecords.h"

#include <QDate>
#include <cctype>
#include <functional>
#include <memory>
#include <string>

namespace {

// One copy of the program holding a record of some kind, as a window holds it between load and save.
struct Copy {
    // Puts the value into the record's watched field, in each part the record keeps it in.
    std::function<void(const QString& value)> change;
    // Writes the copy's current state to the database.
    std::function<void()> save;
    // Deletes the record as loaded; empty for a kind that is never deleted.
    std::function<void()> remove;
};

// A kind of record: how a copy makes a new one or loads the stored one, and the watched field as
// stored ("(none)" when there is no live record, "torn ..." when its parts disagree).
struct RecordKind {
    const char* name;
    std::function<Copy()> fresh;
    std::function<Copy()> load;
    std::function<std::string()> stored;
};

const std::string None = "(none)";

// The query's one value; no rows give "(none)" and two or more give "torn: several rows".
std::string single(const QString& sql)
{
    const std::vector<std::string> rows = QueryRows(sql);
    return rows.empty() ? None : rows.size() == 1 ? rows.front() : "torn: several rows";
}

// The first value, when every one of the record's parts holds it.
std::string agreed(const std::vector<std::string>& parts)
{
    // Each part is compared with the first; e.g. {"2", "3"} gives "torn: 3 beside 2" and {"2",
    // "2"} gives "2". The list must not be empty.
    for (const std::string& part : parts) {
        if (part != parts.front())
            return "torn: " + part + " beside " + parts.front();
    }
    return parts.front();
}

// The value goes into both the first name and a new father's name, so stored() can tell whether
// both parts were saved together.
Copy studentCopy(const std::shared_ptr<Student>& student)
{
    return {[student](const QString& value) {
                student->setFirstName(value);
                auto father = std::make_shared<ParentClass>();
                father->name = value;
                student->setFather(father);
            },
            [student] { student->UpdateInDB(*student); },
            [student] { ActionManager::instance().Execute("Delete Student", Variant::FromObject(student)); }};
}

// A class whose id is 0 is saved with "New Class DB", any other with "Old Class DB".
Copy classCopy(const std::shared_ptr<Class>& record)
{
    return {[record](const QString& value) { record->setDays(value); },
            [record] {
                ActionManager::instance().Execute(record->id() == 0 ? "New Class DB" : "Old Class DB",
                                                  Variant::FromObject(record));
            },
            [record] { ActionManager::instance().Execute("Delete Class", Variant::FromObject(record)); }};
}

// The list of course titles as the editor holds it: the list it loaded and the one it shows.
Copy courseTitlesCopy()
{
    // SaveClassLevels gets the new list and a pointer to the one loaded; then both lists take the
    // saved one, so the next save compares against it.
    struct Titles {
        std::vector<ClassLevel> loaded = ModuleActionHelper::LoadClassLevels();
        std::vector<ClassLevel> shown = loaded;
        void store(std::vector<ClassLevel> levels)
        {
            ModuleActionHelper::SaveClassLevels(levels, &loaded);
            loaded = shown = std::move(levels);
        }
    };
    auto titles = std::make_shared<Titles>();
    // The value becomes the title at level 1, which stored() reads; remove stores a list holding
    // only level 0.
    return {[titles](const QString& value) { titles->shown = {{0, "Alpha"}, {1, value}}; },
            [titles] { titles->store(titles->shown); },
            [titles] { titles->store({{0, "Alpha"}}); }};
}

Copy teacherCopy(const std::shared_ptr<Teacher>& person)
{
    // The value goes into the Teachers row and into the job title of its SalaryInfo row, which
    // stored() reads together.
    return {[person](const QString& value) {
                person->setEmploeeId(value);
                person->setJobTitle(value);
            },
            [person] {
                ActionManager::instance().Execute(person->id() == 0 ? "New Teacher DB" : "Old Teacher DB",
                                                  Variant::FromObject(person));
            },
            [person] { ModuleActionHelper::DeleteTeacher(*person); }};
}

Copy appointmentCopy(const std::shared_ptr<Appointment>& record)
{
    // The caller name is the watched field; UpdateInDB saves and DeleyeFromDB deletes.
    return {[record](const QString& value) { record->CallerName = value; }, [record] { record->UpdateInDB(); },
            [record] { record->DeleyeFromDB(); }};
}

// The fee library works on the connection the program lends it for the call.
Copy feeCopy(const std::shared_ptr<Fee>& fee)
{
    // Cash flows are recalculated after the amount changes, so the instalments take the new amount
    // as well.
    return {[fee](const QString& value) {
                fee->setPaymentAmount(value.toDouble());
                ModCalc::CalculateCashflows(*fee);
            },
            [fee] { fee->Save(ModuleActionHelper::GetConnection()); },
            [fee] { ModMain::DeleteFee(ModuleActionHelper::GetConnection(), *fee); }};
}

Copy schoolCopy()
{
    // With nothing loaded, the typed list holds one empty string per column; Save gets both lists,
    // and after it loaded takes the typed values.
    struct School {
        QStringList loaded = ModuleSchoolInfo::Load();
        QStringList typed = loaded.isEmpty() ? QStringList(ModuleSchoolInfo::Columns().size(), QString()) : loaded;
    };
    auto school = std::make_shared<School>();
    // Only the first column is changed; remove is left empty, so the deletion half of the first
    // test is skipped.
    return {[school](const QString& value) { school->typed[0] = value; },
            [school] {
                ModuleSchoolInfo::Save(school->loaded, school->typed);
                school->loaded = school->typed;
            },
            {}};
}

// The account "clerk" as the user list holds it: the stored text it loaded and its groups.
Copy userCopy(bool stored)
{
    struct Account {
        User user;
        QString loaded;
    };
    auto account = std::make_shared<Account>();
    // A new account "clerk" with a hash of "pen" and no groups, which a fresh copy inserts on its
    // first save.
    account->user = {"clerk", PasswordHash::Make("pen"), {}};
    // For a loaded copy, the last stored text whose login is "clerk" replaces the default, and
    // that text is kept as loaded.
    for (const QString& text : stored ? UserRecords::Load() : QStringList()) {
        if (SecurityManager::instance().GGGGGG(text).Login == "clerk") {
            account->user = SecurityManager::instance().GGGGGG(text);
            account->loaded = text;
        }
    }
    // The groups become only the value's number, e.g. "2" gives {2}.
    return {[account](const QString& value) { account->user.MemberOf = {value.toInt()}; },
            [account] {
                // An empty loaded text means an insert; otherwise Replace gets the login and the
                // text loaded, and the new text becomes the loaded one.
                const QString text = SecurityManager::instance().SSSSSS(account->user);
                if (account->loaded.isEmpty())
                    UserRecords::Insert(text);
                else
                    UserRecords::Replace(account->user.Login, account->loaded, text);
                account->loaded = text;
            },
            [account] { UserRecords::Delete(account->user.Login, account->loaded); }};
}

// The first group of each stored "clerk" account as text, empty when it has none; two accounts
// give a torn text.
std::string storedUserGroups()
{
    std::vector<std::string> groups;
    for (const QString& text : UserRecords::Load()) {
        const User user = SecurityManager::instance().GGGGGG(text);
        if (user.Login == "clerk")
            groups.push_back(user.MemberOf.empty() ? "" : std::to_string(user.MemberOf.front()));
    }
    return groups.empty() ? None : groups.size() == 1 ? groups.front() : "torn: several accounts";
}

// Each fresh builds a record not yet saved, and each load reads the first live record the
// program's own loader returns.
const RecordKind Kinds[] = {
    {"student",
     [] {
         auto student = std::make_shared<Student>();
         student->setSurname("Lee");
         return studentCopy(student);
     },
     [] {
         std::vector<std::shared_ptr<Student>> students;
         ModuleActionHelper::LoadStudentsWithDetails(students,
                                                     "select Students.* from Students where [deleted]=false");
         // at(0) throws when no live student is loaded.
         return studentCopy(students.at(0));
     },
     [] {
         // First name and father's name are joined by '|' so one row can be split and compared; a
         // row with no '|' is "(none)" or a torn text and is passed on as it is.
         const std::string row = single("select firstname || '|' || coalesce(fname, '') from Students where deleted=false");
         const auto bar = row.find('|');
         return bar == std::string::npos ? row : agreed({row.substr(0, bar), row.substr(bar + 1)});
     }},
    {"class",
     [] {
         auto record = std::make_shared<Class>();
         record->setLevel("Art");
         record->setDateStart(DayNumber::FromDate(QDate(2026, 1, 5)));
         record->setDateEnd(DayNumber::FromDate(QDate(2026, 6, 5)));
         return classCopy(record);
     },
     [] {
         auto request = std::make_shared<SelectClassesData>();
         request->flt = 1;
         // The command fills the request's col list; the first class in it is taken.
         ActionManager::instance().Execute("Fill Classes DB", Variant::FromObject(request));
         return classCopy(request->col.at(0));
     },
     [] { return single("select days from Classes where deleted=false"); }},
    {"course titles", courseTitlesCopy, courseTitlesCopy,
     [] { return single("select name from ClassLevels where deleted=false and level=1"); }},
    {"teacher with salary",
     [] {
         auto person = std::make_shared<Teacher>();
         person->setFirstName("Ida");
         person->setSurname("Ray");
         return teacherCopy(person);
     },
     [] {
         TeacherList persons;
         ModuleActionHelper::LoadTeachers(Teacher::KindTeacher, persons);
         return teacherCopy(persons.at(0));
     },
     [] {
         // Only a live teacher joined with its live salary row counts.
         const std::string row = single("select Teachers.emploeeid || '|' || SalaryInfo.JobTitle from Teachers join "
                                        "SalaryInfo on SalaryInfo.teacherid=Teachers.id and SalaryInfo.deleted=false "
                                        "where Teachers.deleted=false");
         const auto bar = row.find('|');
         return bar == std::string::npos ? row : agreed({row.substr(0, bar), row.substr(bar + 1)});
     }},
    {"appointment", [] { return appointmentCopy(std::make_shared<Appointment>()); },
     [] {
         auto record = std::make_shared<Appointment>();
         record->LoadFromDB(Appointment::LoadBatch());
         return appointmentCopy(record);
     },
     [] { return single("select CallerName from Appointments"); }},
    {"fee with its instalments",
     [] {
         auto fee = std::make_shared<Fee>();
         fee->setStudentID(7);
         fee->setPaymentStartDate(DayNumber::FromDate(QDate(2026, 1, 31)));
         fee->setPaymentEndDate(DayNumber::FromDate(QDate(2026, 3, 31)));
         fee->setPaymentFrequency(MONTHS);
         fee->setNum(1);
         fee->setPaymentMode(CHEQUE);
         return feeCopy(fee);
     },
     [] { return feeCopy(std::shared_ptr<Fee>(std::move(ModMain::LoadFees(ModuleActionHelper::GetConnection(), 7).at(0)))); },
     [] {
         // Every instalment of the fee carries the fee's amount.
         const std::vector<std::string> amounts =
             QueryRows("select amount from fees union all select amount from cashflows");
         // Fewer than two amounts means the fee has no instalment; otherwise the fee and every
         // instalment must hold the same amount.
         return amounts.empty() ? None : amounts.size() < 2 ? "torn: no instalments" : agreed(amounts);
     }},
    {"school information", schoolCopy, schoolCopy, [] { return single("select name from T02"); }},
    {"user", [] { return userCopy(false); }, [] { return userCopy(true); }, storedUserGroups},
};

class TwoCopiesTest : public ProgramFolderFixture, public ::testing::WithParamInterface<RecordKind> {
protected:
    TwoCopiesTest()
    {
        // A fully upgraded database with the office account logged in, both fee tables in place
        // and the commands registered so Execute finds them.
        UpgradedDatabase::Make(databasePath(), SchemaUpgrade::Steps());
        UpgradedDatabase::AddAccounts({office});
        UpgradedDatabase::LogIn(office);
        ModMain::EnsureFeesTable(ModuleActionHelper::GetConnection());
        ModMain::EnsureCashflowsTable(ModuleActionHelper::GetConnection());
        CommandRegistration::RegisterAll();
    }

    // Each step of a copy runs over a connection of its own, as another program's would.
    static void step(const std::function<void()>& work)
    {
        ModuleActionHelper::CloseConnection();
        work();
    }
    static std::string stored()
    {
        // Closes the helper's connection, as step does, before reading the kind's watched field.
        ModuleActionHelper::CloseConnection();
        return GetParam().stored();
    }
    // The step is refused with a message to the user and changes nothing.
    static void expectRefused(const std::function<void()>& work, const char* what)
    {
        SCOPED_TRACE(what);
        // Taken before the step so any change it makes shows up in the comparison.
        const std::string before = stored();
        try {
            step(work);
            // Reached only when the stale step returns without throwing.
            ADD_FAILURE() << "the stale copy went through";
        } catch (const AppError& error) {
            // Only AppError is caught; any other exception fails the test.
            EXPECT_EQ(error.number(), AppError::UserMessage) << qPrintable(error.description());
            EXPECT_TRUE(error.description().contains("another copy") || error.description().contains("no longer exists"))
                << qPrintable(error.description());
        }
        EXPECT_EQ(stored(), before);
        // A refusal leaves no transaction open on the connection.
        EXPECT_EQ(ModuleActionHelper::GetConnection().TransactionLevel(), 0);
    }

    // The account the fixture logs in as, in the Secretaries group.
    const TestAccount office{"office", "secret", {SecurityManager::Secretaries}};
};

TEST_P(TwoCopiesTest, AChangeOverAnotherCopysSaveOrDeletionIsRefusedAndNothingIsLost)
{
    const RecordKind& kind = GetParam();
    // A first save of "1" gives one live record for both copies to load.
    Copy first = kind.fresh();
    step([&] {
        first.change("1");
        first.save();
    });
    Copy mine;
    Copy theirs;
    // Both copies load the same stored state, each in its own step.
    step([&] { mine = kind.load(); });
    step([&] { theirs = kind.load(); });

    step([&] {
        mine.change("2");
        mine.save();
    });
    EXPECT_EQ(stored(), "2");
    // The other copy still holds the state from before the "2" save, so its save must be refused
    // and "2" must remain.
    theirs.change("3");
    expectRefused(theirs.save, "a save over another copy's save");
    EXPECT_EQ(stored(), "2");

    // Loaded again, the other copy's change goes in.
    step([&] { theirs = kind.load(); });
    step([&] {
        theirs.change("3");
        theirs.save();
    });
    EXPECT_EQ(stored(), "3");
    // A kind with no remove ends the test here.
    if (!mine.remove)
        return;
    // This copy was loaded before the "3" save, so its deletion is refused.
    expectRefused(mine.remove, "a deletion over another copy's save");
    Copy last;
    // A copy loaded now deletes the record; the older copy's save afterwards must not bring it
    // back.
    step([&] { last = kind.load(); });
    step([&] { last.remove(); });
    EXPECT_EQ(stored(), None);
    theirs.change("4");
    expectRefused(theirs.save, "a save over another copy's deletion");
    EXPECT_EQ(stored(), None);
}

TEST_P(TwoCopiesTest, ARecordSavedOnceSavesAgainFromTheSameObject)
{
    const RecordKind& kind = GetParam();
    // The same sequence runs first from a new record, then from a loaded one.
    for (const bool stored : {false, true}) {
        SCOPED_TRACE(stored ? "a loaded record" : "a new record");
        Copy copy = stored ? kind.load() : kind.fresh();
        // The second "6" saves an unchanged value again, and that save must still be accepted.
        for (const char* value : {"5", "6", "6"}) {
            step([&] {
                copy.change(value);
                copy.save();
            });
            // Qualified because the loop variable stored hides the member function.
            EXPECT_EQ(TwoCopiesTest::stored(), value);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRecordKind, TwoCopiesTest, ::testing::ValuesIn(Kinds),
                         [](const ::testing::TestParamInfo<RecordKind>& info) {
                             // Every character that is not a letter or digit becomes '_'; e.g.
                             // "fee with its instalments" gives "fee_with_its_instalments".
                             std::string name;
                             for (const char c : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

}
