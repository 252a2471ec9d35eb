/*
 * Checks that class saves refuse date and time values that no box can take, naming the field by
 * its dialog caption in the chosen language, and write nothing. It also checks that the first and
 * last accepted days round-trip exactly through both the insert and the update command, that
 * counting days refuses a class with no end, and that blank course titles are refused. Each test
 * runs the registered commands through ActionManager on records built by ClassesFixture.
 * RefusedNaming is given the tables that must stay as they were.
 */
#include "ActionManager.h"
#include "AppError.h"
#include "ClassJournalData.h"
#include "ClassLevel.h"
#include "ClassesFixture.h"
#include "DayNumber.h"
#include "ModuleActionHelperClassLevels.h"
#include "QueryRows.h"
#include "RecordValueCases.h"
#include "SelectClassesData.h"

#include <QDateTime>
#include <limits>

namespace {

using DateSetter = void (*)(Class&, double);

// Each entry pairs a dialog caption with the setter of the field it names, so one loop runs every
// check over all four date and time fields.
const struct {
    // The words the refusal names the value by: the class dialog's captions.
    const char* caption;
    DateSetter set;
} DateProperties[] = {
    {"Start date", [](Class& record, double day) { record.setDateStart(day); }},
    {"End date", [](Class& record, double day) { record.setDateEnd(day); }},
    {"Start time", [](Class& record, double day) { record.setTimeStart(day); }},
    {"End time", [](Class& record, double day) { record.setTimeEnd(day); }},
};

class ClassValuesTest : public ClassesFixture {
protected:
    static void run(const QString& command, const std::shared_ptr<Class>& record)
    {
        ActionManager::instance().Execute(command, Variant::FromObject(record));
    }

    // The tables a class save writes to; a refused save must leave these rows as they were.
    static Lines stored() { return TableRows({"Classes", "CL01"}); }
    static Lines titles() { return TableRows({"ClassLevels"}); }

    static void saveTitles(const std::vector<QString>& names)
    {
        auto levels = std::make_shared<std::vector<ClassLevel>>();
        for (const QString& name : names)
            levels->push_back({static_cast<qint32>(levels->size()), name});
        ActionManager::instance().Execute("ActonAddNewClassLevel", Variant::FromObject(levels));
    }
};

}

TEST_F(ClassValuesTest, ADateOrTimeThatIsNoDayABoxTakesIsRefusedNamingItAndNothingIsWritten)
{
    for (const auto& property : DateProperties) {
        for (const DateCase& c : NotRecordDates()) {
            SCOPED_TRACE(std::string(property.caption) + " " + c.name);
            auto fresh = newClass("English B1", 0, 30);
            auto edited = newClass("English B2", 0, 30);
            // The edited record is saved first with valid days so it has an id and can go through
            // "Old Class DB". Only then do both records take the bad value.
            run("New Class DB", edited);
            property.set(*fresh, c.value);
            property.set(*edited, c.value);
            EXPECT_TRUE(RefusedNaming([&] { run("New Class DB", fresh); }, DateRefusal(property.caption), stored));
            // A refused insert leaves the id at 0, so the record never got a stored row.
            EXPECT_EQ(fresh->id(), 0);
            EXPECT_TRUE(RefusedNaming([&] { run("Old Class DB", edited); }, DateRefusal(property.caption), stored));
        }
    }
}

TEST_F(ClassValuesTest, InArabicTheRefusalNamesTheValueByTheDialogsArabicCaption)
{
    useLanguageFile("class.ara", "Arabic");
    // The captions are in the order of DateProperties, so the same index pairs each caption with
    // its field.
    const char* const arabic[] = {"تاريخ البدء", "تاريخ الانتهاء", "وقت البدء", "وقت الانتهاء"};
    for (std::size_t index = 0; index < std::size(DateProperties); ++index) {
        SCOPED_TRACE(DateProperties[index].caption);
        auto record = newClass("English B1", 0, 30);
        DateProperties[index].set(*record, std::numeric_limits<double>::quiet_NaN());
        EXPECT_TRUE(RefusedNaming([&] { run("New Class DB", record); }, DateRefusal(QString::fromUtf8(arabic[index])), stored));
    }
}

TEST_F(ClassValuesTest, TheFirstAndLastDayABoxTakesAreStoredAndReadBackExactly)
{
    for (const DateCase& c : EdgeRecordDates()) {
        SCOPED_TRACE(c.name);
        const QDate date = DayNumber::ToDate(c.value);
        const double start = DayNumber::FromDateTime(QDateTime(date, QTime(9, 30)));
        const double end = DayNumber::FromDateTime(QDateTime(date, QTime(21, 0)));
        auto record = newClass("Edge", 0, 0);
        // The same record twice: the first pass has id 0 and inserts, the second has the id the
        // insert gave and updates. Both commands are therefore checked on the edge day.
        for (const std::shared_ptr<Class>& saved : {record, record}) {
            saved->setDateStart(c.value);
            saved->setDateEnd(c.value);
            saved->setTimeStart(start);
            saved->setTimeEnd(end);
            run(saved->id() == 0 ? "New Class DB" : "Old Class DB", saved);
            const std::shared_ptr<Class> again = loaded(saved->id());
            ASSERT_TRUE(again);
            // Exact equality: a day number must come back bit for bit, not merely close.
            EXPECT_EQ(again->DateStart(), c.value);
            EXPECT_EQ(again->DateEnd(), c.value);
            EXPECT_EQ(again->TimeStart(), start);
            EXPECT_EQ(again->TimeEnd(), end);
        }
    }
}

// Nothing stored before this change could hold such a class; one written by other means does not
// open the journal on a walk without end.
TEST_F(ClassValuesTest, AClassWithoutAnEndDayIsRefusedBeforeItsDaysAreCounted)
{
    auto record = newClass("Endless", 0, 0);
    record->setDateEnd(std::numeric_limits<double>::infinity());
    try {
        // With an infinite end day this call must throw rather than return; reaching the next line
        // fails the test.
        ClassJournalData::ClassDays(*record);
        ADD_FAILURE() << "the days were counted";
    } catch (const AppError& error) {
        EXPECT_EQ(error.number(), 666);
        EXPECT_TRUE(error.description().contains("End date"));
    }
}

TEST_F(ClassValuesTest, ACourseTitleOfNothingOrBlanksIsRefusedByBothSavesAndNothingIsWritten)
{
    saveTitles({"Beginners", "Advanced"});
    const char* const blanks[] = {"", " ", " \t  "};
    for (const char* blank : blanks) {
        SCOPED_TRACE(std::string("\"") + blank + "\"");
        // The blank sits between two valid titles, so a refused bulk save must leave the valid
        // ones unwritten as well.
        EXPECT_TRUE(RefusedNaming([&] { saveTitles({"Beginners", blank, "Advanced"}); }, "course title", titles));
        EXPECT_TRUE(RefusedNaming([&] { ModuleActionHelper::InsertClassLevel(blank); }, "course title", titles));
    }
    // Titles with surrounding spaces are not blank and are stored as given, untrimmed; the check
    // reads them in insertion order after the refused attempts.
    saveTitles({" Upper ", "Lower"});
    ModuleActionHelper::InsertClassLevel("Extra");
    EXPECT_EQ(rows("select name from ClassLevels where [deleted]=false order by rowid"),
              (Lines{" Upper ", "Lower", "Extra"}));
}
