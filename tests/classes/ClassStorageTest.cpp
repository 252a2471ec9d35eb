/*
 * Tests how classes are written, read and deleted through the actions ActionManager runs by name
 * against the fixture database, where a class has a row in Classes and its times of day in CL01.
 * The helpers wrap a record or request as a Variant, read a class back by id from the unfiltered
 * list, and catch the AppError an action raises. The tests check that refusals write nothing and
 * that failures roll back so the transaction level is 0. They also check that deletion marks every
 * dependent table, that the filters follow the running state on the date in now, and that saves
 * over another copy's change are refused.
 */
#include "ActionManager.h"
#include "AnotherCopy.h"
#include "AppError.h"
#include "ClassesFixture.h"
#include "Connection.h"
#include "DayNumber.h"
#include "EventDispatcher.h"
#include "ModuleActionHelper.h"
#include "ModuleActionHelperClassLevels.h"
#include "SelectClassesData.h"

#include <QStringList>
#include <functional>

namespace {

class ClassStorageTest : public ClassesFixture {
protected:
    // The record goes in as an object, so the action can write back into it; the id a new class
    // gets is read from the record afterwards.
    static void run(const QString& command, const std::shared_ptr<Class>& record)
    {
        ActionManager::instance().Execute(command, Variant::FromObject(record));
    }

    // The action appends to request->col, which starts empty here. Filter 1 is used throughout as
    // the full list of classes that are not deleted.
    static std::vector<std::shared_ptr<Class>> fill(qint32 filter, const std::vector<qint32>& excluded = {})
    {
        auto request = std::make_shared<SelectClassesData>();
        request->flt = filter;
        request->ExcludeClasses = excluded;
        ActionManager::instance().Execute("Fill Classes DB", Variant::FromObject(request));
        return request->col;
    }

    static QStringList levels(const std::vector<std::shared_ptr<Class>>& classes)
    {
        QStringList names;
        for (const auto& record : classes)
            names << record->level();
        return names;
    }

    // Scans the full list, so a deleted or never-stored id gives nullptr.
    static std::shared_ptr<Class> reload(qint32 id)
    {
        for (const auto& record : fill(1)) {
            if (record->id() == id)
                return record;
        }
        return nullptr;
    }

    // The error the work raised; number 0 when it raised none.
    static AppError raised(const std::function<void()>& work)
    {
        // Only AppError is caught; any other exception escapes and fails the test.
        try {
            work();
        } catch (const AppError& error) {
            return error;
        }
        return AppError(0, QString(), QString());
    }

    static double at(int offset, int hour, int minute)
    {
        // A day number plus the fraction of the day: 9:30 adds 570/1440 = 0.3958 to day(offset).
        return day(offset) + (hour * 60 + minute) / 1440.0;
    }
};

// The refusal texts are compared exactly with the AppError description.
const QString EndBeforeStart = QStringLiteral("End date can't be less than start date.");
const QString NotEnough = QStringLiteral("Not enough information.\nEnter 'Level', 'School Code' and 'College Code'.");

}

TEST_F(ClassStorageTest, ANewClassIsStoredWithItsTimesAndReadsBackWhole)
{
    // An older class is stored first, so the check below shows the new class gets the highest id.
    storeClass("Older", -40, -10);
    execute("insert into Teachers (id, firstname, surname) values (7, 'Ann', 'Lee')");
    auto record = newClass("English B1", 0, 30);
    record->setSchoolCode("S-17");
    record->setCollegeCode("C-2");
    record->setTeacherID(7);
    record->setDays("Mon-Thu");
    // The times are set on a date three days back; only their time of day is checked when read
    // back.
    record->setTimeStart(at(-3, 9, 30));
    record->setTimeEnd(at(-3, 11, 0));
    run("New Class DB", record);

    EXPECT_EQ(rows("select max(id) from Classes"), Lines{std::to_string(record->id())});
    // The insert also writes a live CL01 row keyed by the class id.
    EXPECT_EQ(rows(QStringLiteral("select [cl01], [deleted] from CL01 where [cl01] = %1").arg(record->id())),
              Lines{std::to_string(record->id()) + "|0"});
    const auto loaded = reload(record->id());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->level(), "English B1");
    EXPECT_EQ(loaded->SchoolCode(), "S-17");
    EXPECT_EQ(loaded->CollegeCode(), "C-2");
    EXPECT_EQ(loaded->TeacherID(), 7);
    // The teacher name is read from Teachers as first name, a space and surname.
    EXPECT_EQ(loaded->TeacherName(), "Ann Lee");
    EXPECT_EQ(loaded->Days(), "Mon-Thu");
    EXPECT_EQ(loaded->DateStart(), day(0));
    EXPECT_EQ(loaded->DateEnd(), day(30));
    EXPECT_EQ(DayNumber::ToDateTime(loaded->TimeStart()).time(), QTime(9, 30));
    EXPECT_EQ(DayNumber::ToDateTime(loaded->TimeEnd()).time(), QTime(11, 0));
    EXPECT_EQ(loaded->Image(), Class::Running);
}

TEST_F(ClassStorageTest, TheInsertRefusesIncompleteClassesBeforeWritingAnything)
{
    // The third case shows the dates are checked before completeness; a single day is accepted,
    // and either code alone is enough without a level.
    const struct {
        const char* name;
        QString level;
        QString schoolCode;
        QString collegeCode;
        int start;
        int end;
        QString refusal;
    } cases[] = {
        {"first day after last day", "Art", "", "", 2, 1, EndBeforeStart},
        {"no title and no codes", "", "", "", 0, 3, NotEnough},
        {"both faults: the dates are checked first", "", "", "", 5, 1, EndBeforeStart},
        {"one day", "Art", "", "", 4, 4, QString()},
        {"the school code alone", "", "S-1", "", 0, 3, QString()},
        {"the college code alone", "", "", "C-1", 0, 3, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The counts are taken again for each case, because the accepted cases before it add rows.
        const Lines before = rows("select count(*) from Classes union all select count(*) from CL01");
        auto record = newClass(c.level, c.start, c.end);
        record->setSchoolCode(c.schoolCode);
        record->setCollegeCode(c.collegeCode);
        const AppError error = raised([&] { run("New Class DB", record); });
        // An empty refusal means the insert must succeed and store the three fields as given.
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(error.number(), 0) << error.description().toStdString();
            EXPECT_NE(record->id(), 0);
            EXPECT_EQ(rows(QStringLiteral("select level, codeschool, codecollege from Classes where id = %1").arg(record->id())),
                      Lines{(c.level + "|" + c.schoolCode + "|" + c.collegeCode).toStdString()});
        } else {
            EXPECT_EQ(error.number(), AppError::UserMessage);
            EXPECT_EQ(error.description(), c.refusal);
            // The id staying 0 and the unchanged counts show the refusal came before any write.
            EXPECT_EQ(record->id(), 0);
            EXPECT_EQ(rows("select count(*) from Classes union all select count(*) from CL01"), before);
        }
    }
}

TEST_F(ClassStorageTest, AnInsertThatFailsLeavesNeitherRowAndTheClassNew)
{
    // The trigger aborts the CL01 insert, so an unchanged Classes count shows that both rows were
    // rolled back together, and a transaction level of 0 shows none was left open.
    execute("create trigger refuse before insert on CL01 begin select raise(abort, 'injected'); end");
    const Lines before = rows("select count(*) from Classes");
    auto record = newClass("Art", 0, 3);
    const AppError error = raised([&] { run("New Class DB", record); });
    EXPECT_EQ(error.number(), AppError::DatabaseError);
    EXPECT_EQ(record->id(), 0);
    EXPECT_EQ(rows("select count(*) from Classes"), before);
    EXPECT_EQ(ModuleActionHelper::GetConnection().TransactionLevel(), 0);
}

TEST_F(ClassStorageTest, AnUpdateWritesTheRowAndKeepsOneLiveTimesRow)
{
    const qint32 withTimes = storeClass("Art", -5, 5);
    const qint32 withoutTimes = storeClass("Music", -5, 5);
    // The second class's times row is marked deleted, so the update is tried both with a live
    // times row and with none.
    execute(QStringLiteral("update CL01 set [deleted]=true where [cl01] = %1").arg(withoutTimes));
    for (const qint32 id : {withTimes, withoutTimes}) {
        SCOPED_TRACE(id);
        auto record = reload(id);
        record->setLevel("Drawing");
        record->setSchoolCode("S-9");
        record->setDateEnd(day(20));
        record->setTeacherID(4);
        record->setDays("Sat");
        record->setTimeStart(at(0, 8, 15));
        record->setTimeEnd(at(0, 9, 45));
        run("Old Class DB", record);

        EXPECT_EQ(rows(QStringLiteral("select level, codeschool, [end], idteacher, days from Classes where id = %1").arg(id)),
                  Lines{"Drawing|S-9|" + QString::number(day(20)).toStdString() + "|4|Sat"});
        // Either way exactly one live times row must remain after the update.
        EXPECT_EQ(rows(QStringLiteral("select count(*) from CL01 where [deleted]=false and [cl01] = %1").arg(id)),
                  Lines{"1"});
        const auto loaded = reload(id);
        EXPECT_EQ(DayNumber::ToDateTime(loaded->TimeStart()).time(), QTime(8, 15));
        EXPECT_EQ(DayNumber::ToDateTime(loaded->TimeEnd()).time(), QTime(9, 45));
    }
}

TEST_F(ClassStorageTest, AnUpdateIsRefusedWhenTheClassIsIncompleteOrGone)
{
    const qint32 id = storeClass("Art", -5, 5);
    const qint32 deleted = storeClass("Gone", -5, 5);
    execute(QStringLiteral("update Classes set [deleted]=true where id = %1").arg(deleted));
    // Joins every row of both tables, so any write by a refused update shows up as a difference.
    const auto snapshot = [] {
        Lines all = rows("select * from Classes");
        const Lines times = rows("select * from CL01");
        all.insert(all.end(), times.begin(), times.end());
        return all;
    };
    const Lines before = snapshot();
    const struct {
        const char* name;
        qint32 id;
        QString level;
        int end;
        QString refusal;
    } cases[] = {
        {"last day before first", id, "Art", -6, EndBeforeStart},
        {"no title and no codes", id, "", 5, NotEnough},
        {"a deleted class", deleted, "Gone", 5, "The class \"Gone\" no longer exists; it may have been deleted."},
        {"an id never stored", 9999, "Art", 5, "The class \"Art\" no longer exists; it may have been deleted."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts five days back. Id 9999 was never stored, and its refusal names the
        // record's own level.
        auto record = newClass(c.level, -5, c.end);
        record->setId(c.id);
        const AppError error = raised([&] { run("Old Class DB", record); });
        EXPECT_EQ(error.number(), AppError::UserMessage);
        EXPECT_EQ(error.description(), c.refusal);
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(ModuleActionHelper::GetConnection().TransactionLevel(), 0);
    }
}

TEST_F(ClassStorageTest, DeletingMarksTheClassAndEverythingOfItInOneTransaction)
{
    const qint32 doomed = storeClass("Art", -5, 5);
    const qint32 kept = storeClass("Music", -5, 5);
    for (const qint32 id : {doomed, kept}) {
        // Both classes get rows for student 3 in four dependent tables, so the test can show that
        // deletion touches only the doomed class.
        const QString values = QStringLiteral("(3, %1)").arg(id);
        execute("insert into Attendance (idstudent, idclass) values " + values);
        execute("insert into ClassChanges (idstudent, idclass) values " + values);
        execute("insert into StudentClass (idstudent, idclass) values " + values);
        execute("insert into Exams (idstudent, idclass) values " + values);
    }
    // Each row is table, class id and deleted flag, sorted by table name and then id; the expected
    // list below is built in that order.
    const QString marks = QStringLiteral(
        "select 'Attendance', idclass, deleted from Attendance union all "
        "select 'ClassChanges', idclass, deleted from ClassChanges union all "
        "select 'StudentClass', idclass, deleted from StudentClass union all "
        "select 'Exams', idclass, deleted from Exams union all "
        "select 'CL01', cl01, deleted from CL01 union all "
        "select 'Classes', id, deleted from Classes order by 1, 2");
    const auto record = reload(doomed);
    const Lines untouched = rows(marks);
    // The QObject is the subscription's context; the handler records each id announced as deleted.
    QObject window;
    std::vector<qint32> announced;
    EventDispatcher::instance().Subscribe(&EventDispatcher::OnClassDeleted, &window,
                                          [&](qint32 id) { announced.push_back(id); });

    // The trigger makes the CL01 update abort after earlier statements have marked rows, so those
    // marks must be rolled back and nothing announced.
    execute("create trigger refuse before update on CL01 begin select raise(abort, 'injected'); end");
    const AppError error = raised([&] { run("Delete Class", record); });
    EXPECT_EQ(error.number(), AppError::DatabaseError);
    EXPECT_EQ(rows(marks), untouched) << "a failure in the fifth statement leaves nothing marked";
    EXPECT_EQ(ModuleActionHelper::GetConnection().TransactionLevel(), 0);
    EXPECT_TRUE(announced.empty());

    execute("drop trigger refuse");
    run("Delete Class", record);
    Lines expected;
    // The tables are listed alphabetically to match the sort; doomed is expected before kept
    // because it was stored first.
    for (const std::string table : {"Attendance", "CL01", "ClassChanges", "Classes", "Exams", "StudentClass"}) {
        expected.push_back(table + "|" + std::to_string(doomed) + "|1");
        expected.push_back(table + "|" + std::to_string(kept) + "|0");
    }
    EXPECT_EQ(rows(marks), expected);
    EXPECT_EQ(announced, std::vector<qint32>{doomed});
    EXPECT_EQ(record->id(), doomed);
    // The full list leaves out the deleted class.
    EXPECT_EQ(levels(fill(1)), QStringList{"Music"});
}

TEST_F(ClassStorageTest, TheFourFiltersSelectByRunningStateOnTodaysDate)
{
    storeClass("Later", 3, 9);
    storeClass("Finished", -10, -1);
    storeClass("Starts today", 0, 5);
    storeClass("Today only", 0, 0);
    storeClass("Running", -1, 1);
    execute(QStringLiteral("update Classes set [deleted]=true where id = %1").arg(storeClass("Deleted", -1, 1)));

    // Expected lists run by first day, then last day. At day 0, filter 2 gives classes running
    // today, 3 those not finished, and 4 those starting today or later. At day 4, Later (days 3 to
    // 9) has already started, so filter 4 is empty; at day 10 everything has ended.
    const struct {
        int daysLater;
        qint32 filter;
        QStringList levels;
    } cases[] = {
        {0, 1, {"Finished", "Running", "Today only", "Starts today", "Later"}},
        {0, 2, {"Running", "Today only", "Starts today"}},
        {0, 3, {"Running", "Today only", "Starts today", "Later"}},
        {0, 4, {"Today only", "Starts today", "Later"}},
        {4, 2, {"Starts today", "Later"}},
        {4, 4, {}},
        {10, 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.daysLater << " days later, filter " << c.filter);
        // Setting now late in the day shows the filters compare calendar days, not times.
        now = day(c.daysLater) + 0.99;
        const auto classes = fill(c.filter);
        EXPECT_EQ(levels(classes), c.levels);
        // The filters and the running state agree on what runs today.
        for (const auto& record : classes) {
            if (c.filter == 2) {
                EXPECT_EQ(record->Image(), Class::Running);
            } else if (c.filter == 4) {
                EXPECT_NE(record->Image(), Class::Finished);
            }
        }
    }
}

TEST_F(ClassStorageTest, ExcludedClassesAreLeftOutAndTheListIsOnlyAppendedTo)
{
    const qint32 first = storeClass("First", -1, 1);
    const qint32 second = storeClass("Second", -1, 2);
    const qint32 third = storeClass("Third", -1, 3);
    auto request = std::make_shared<SelectClassesData>();
    // An entry already in the list shows that the action appends rather than replaces.
    request->col.push_back(newClass("Held before", 0, 0));
    for (const qint32 filter : {1, 2, 3}) {
        request->flt = filter;
        request->ExcludeClasses = {first, third};
        ActionManager::instance().Execute("Fill Classes DB", Variant::FromObject(request));
    }
    // Each of filters 1 to 3 adds only Second, because First and Third are excluded and all three
    // classes are running.
    EXPECT_EQ(levels(request->col), (QStringList{"Held before", "Second", "Second", "Second"}));
    EXPECT_EQ(levels(fill(1, {second})), (QStringList{"First", "Third"}));

    // Filters outside 1 to 4 raise an error and add nothing, so the list stays at four.
    for (const qint32 filter : {0, 5}) {
        request->flt = filter;
        EXPECT_NE(raised([&] { ActionManager::instance().Execute("Fill Classes DB", Variant::FromObject(request)); })
                      .number(),
                  0);
        EXPECT_EQ(request->col.size(), 4u);
    }
}

TEST_F(ClassStorageTest, MissingValuesReadAsEmptyWithoutStoppingTheList)
{
    // Teacher 5 is deleted and teacher 6 has no surname.
    execute("insert into Teachers (id, firstname, surname, deleted) values (5, 'Bo', 'Kim', 1), (6, 'Cy', NULL, 0)");
    // Class 40 is all NULL, and neither 40 nor 41 gets a CL01 row.
    execute(QStringLiteral("insert into Classes (id, level, codecollege, codeschool, [start], [end], idteacher, days) "
                           "values (40, NULL, NULL, NULL, NULL, NULL, NULL, NULL), "
                           "(41, 'Deleted teacher', '', 'S', %1, %1, 5, 'Fri'), "
                           "(42, 'Half a name', '', 'S', %1, %1, 6, 'Fri')")
                .arg(day(0)));
    // Class 42 has a times row with a NULL start and 0.5 as its end.
    execute("insert into CL01 (cl01, cl02, cl03) values (42, NULL, 0.5)");
    const auto classes = fill(1);
    ASSERT_EQ(classes.size(), 3u);

    const auto& empty = classes[0];
    EXPECT_EQ(empty->id(), 40);
    EXPECT_EQ(empty->level(), "");
    EXPECT_EQ(empty->SchoolCode(), "");
    EXPECT_EQ(empty->DateStart(), 0);
    EXPECT_EQ(empty->TeacherID(), 0);
    // With no teacher found, the empty first name and surname are still joined by the space; a
    // deleted teacher keeps the id but gets this empty name too.
    EXPECT_EQ(empty->TeacherName(), " ");
    EXPECT_EQ(empty->Days(), "");
    EXPECT_EQ(empty->TimeStart(), 0.75) << "no times of day: those of a new class";
    // Dates that read as 0 make the class Finished.
    EXPECT_EQ(empty->Image(), Class::Finished);

    EXPECT_EQ(classes[1]->TeacherID(), 5);
    EXPECT_EQ(classes[1]->TeacherName(), " ");
    EXPECT_EQ(classes[2]->TeacherName(), "Cy ");
    // A NULL start inside a times row reads as 0, while a missing row gives the defaults of a new
    // class.
    EXPECT_EQ(classes[2]->TimeStart(), 0);
    EXPECT_EQ(classes[2]->TimeEnd(), 0.5);
}

TEST_F(ClassStorageTest, TwoCopiesOfOneClassNeverLoseAChangeUnseen)
{
    storeClass("Art", -5, 5);
    const std::shared_ptr<Class> first = fill(1).at(0);
    // The other copy reads over a connection of its own.
    ModuleActionHelper::CloseConnection();
    const std::shared_ptr<Class> second = fill(1).at(0);

    first->setDays("Mon-Wed");
    run("Old Class DB", first);
    ModuleActionHelper::CloseConnection();
    const Lines saved = rows("select level, days from Classes");
    second->setCollegeCode("C-9");
    // The second copy was read before the first one saved, so its save is refused whole: the first
    // copy's days stay and the college code stays empty.
    const AppError error = raised([&] { run("Old Class DB", second); });
    EXPECT_EQ(error.number(), AppError::UserMessage);
    EXPECT_EQ(error.description(), "The class \"Art\" was changed in another copy of the program after you opened it. "
                                   "Nothing was saved: open it again and repeat your changes.");
    EXPECT_EQ(rows("select level, days from Classes"), saved);
    EXPECT_EQ(rows("select codecollege from Classes"), Lines{""});

    // Read again, the second copy's change goes in and the first one's stays.
    const std::shared_ptr<Class> again = fill(1).at(0);
    again->setCollegeCode("C-9");
    run("Old Class DB", again);
    EXPECT_EQ(rows("select codecollege, days from Classes"), Lines{"C-9|Mon-Wed"});
}

TEST_F(ClassStorageTest, ADeletionOverAnotherCopysSaveIsRefusedAndDeletesNothing)
{
    const qint32 id = storeClass("Art", -5, 5);
    execute(QStringLiteral("insert into StudentClass (idstudent, idclass) values (3, %1)").arg(id));
    const std::shared_ptr<Class> mine = fill(1).at(0);
    // The other copy's save also raises rowversion for the class.
    AnotherCopy::Save(databasePath(),
                      {QStringLiteral("update Classes set days='Mon', rowversion=rowversion+1 where id=%1").arg(id)});
    EXPECT_TRUE(AnotherCopy::DeleteRefused(
        [&] { run("Delete Class", mine); },
        [] { return rows("select level, days, deleted, (select count(*) from StudentClass where deleted=false) from Classes"); },
        ModuleActionHelper::GetConnection()));
}

TEST_F(ClassStorageTest, DeletingACourseTitleOverAnotherCopysSaveOfTheTitlesIsRefusedAndDeletesNothing)
{
    // The first save passes no loaded list.
    ModuleActionHelper::SaveClassLevels({{0, "Alpha"}, {1, "Beta"}}, nullptr);
    const std::vector<ClassLevel> loaded = ModuleActionHelper::LoadClassLevels();
    AnotherCopy::Save(databasePath(), {"update ClassLevels set name='Beta 2' where name='Beta'"});
    EXPECT_TRUE(AnotherCopy::DeleteRefused(
        [&] {
            std::vector<ClassLevel> loadedList = loaded;
            // Saving only Alpha against the list read earlier would delete Beta, which the other
            // copy has meanwhile renamed.
            ModuleActionHelper::SaveClassLevels({{0, "Alpha"}}, &loadedList);
        },
        [] { return rows("select level, name from ClassLevels where deleted=false order by level"); },
        ModuleActionHelper::GetConnection()));
}

TEST_F(ClassStorageTest, AnotherCopysSaveBetweenTheQueriesNeverMixesIntoOneList)
{
    // The times are given explicitly so that the other copy's move is visible.
    const qint32 id = storeClass("Art", -5, 5, 0, 0.75, 0.875);
    // The other copy renames the class and moves its times in one save, after the classes were read
    // and before their times are: the list gives the class as it was before that save.
    std::vector<std::shared_ptr<Class>> listed;
    AnotherCopy::SaveBetweenParts(
        ModuleActionHelper::GetConnection(), databasePath(), "from CL01",
        {QStringLiteral("update Classes set level='Music', rowversion=rowversion+1 where id=%1").arg(id),
         QStringLiteral("update CL01 set cl02=0.5, cl03=0.625 where cl01=%1").arg(id)},
        [&] { listed = fill(1); });
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0]->level(), "Art");
    EXPECT_EQ(listed[0]->TimeStart(), 0.75);
    EXPECT_EQ(listed[0]->TimeEnd(), 0.875);
    // The list read must also leave no transaction open.
    EXPECT_EQ(ModuleActionHelper::GetConnection().TransactionLevel(), 0);

    // A fresh read sees the other copy's rename and new times together.
    const std::shared_ptr<Class> again = fill(1).at(0);
    EXPECT_EQ(again->level(), "Music");
    EXPECT_EQ(again->TimeStart(), 0.5);
    EXPECT_EQ(again->TimeEnd(), 0.625);
}
