/*
 * Checks the value limits on stored persons and time-off days. Every date that a person's save
 * writes must refuse days a box cannot take and must keep the first and last allowed days exactly.
 * Insert and update must refuse the same names. A table pairs each date's refusal caption with its
 * setter and getter, so each test loops over all of the dates. The shared value-case helpers
 * supply the bad and edge days, the refusal text and the check that a call is refused and leaves
 * the given rows alone.
 */
#include "DayNumber.h"
#include "ModuleTeacherCalendar.h"
#include "QueryRows.h"
#include "RecordValueCases.h"
#include "StaffFixture.h"

#include <gtest/gtest.h>

namespace {

using DateSetter = void (*)(Teacher&, double);

// Every date of a person that its save writes.
const struct {
    // The words the refusal names the date by.
    const char* caption;
    // Writes a day number into one of the record's dates; the salary date is wrapped in a date
    // Variant.
    DateSetter set;
    double (*get)(const Teacher&);
} DateProperties[] = {
    {"Date start", [](Teacher& t, double day) { t.setContractStart(day); }, [](const Teacher& t) { return t.ContractStart(); }},
    {"Contract end", [](Teacher& t, double day) { t.setContractEnd(day); }, [](const Teacher& t) { return t.ContractEnd(); }},
    {"Work permit end", [](Teacher& t, double day) { t.setWpEnd(day); }, [](const Teacher& t) { return t.WpEnd(); }},
    {"Salary date", [](Teacher& t, double day) { t.setSalaryDate(Variant::FromDate(day)); },
     [](const Teacher& t) { return t.SalaryDate().toDate(); }},
};

class StaffValuesTest : public StaffFixture {
protected:
    // A person's save writes the three tables in persons(), and a time-off change writes the table
    // in days().
    static Lines persons() { return TableRows({"Teachers", "T01", "SalaryInfo"}); }
    static Lines days() { return TableRows({"TeacherCalendar"}); }

    // Returns the stored copy as the list command gives it, or null when no kind-0 person has that
    // id.
    static std::shared_ptr<Teacher> reload(qint32 id)
    {
        for (const auto& record : fill(Teacher::KindTeacher)) {
            if (record->id() == id)
                return record;
        }
        return nullptr;
    }
};

}

TEST_F(StaffValuesTest, ADateThatIsNoDayABoxTakesIsRefusedNamingItAndNothingIsWritten)
{
    for (const auto& property : DateProperties) {
        for (const DateCase& c : NotRecordDates()) {
            SCOPED_TRACE(std::string(property.caption) + " " + c.name);
            auto fresh = person("Ann", "Lee");
            auto edited = store("Bob", "Moss");
            property.set(*fresh, c.value);
            property.set(*edited, c.value);
            // The same bad day must be refused by both the insert and the update of a stored
            // person.
            EXPECT_TRUE(RefusedNaming([&] { save("New Teacher DB", fresh); }, DateRefusal(property.caption), persons));
            // A refused insert must leave the record new, with id 0.
            EXPECT_EQ(fresh->id(), 0);
            EXPECT_TRUE(RefusedNaming([&] { save("Old Teacher DB", edited); }, DateRefusal(property.caption), persons));
        }
    }
}

TEST_F(StaffValuesTest, TheFirstAndLastDayABoxTakesAreStoredAndReadBackExactly)
{
    for (const DateCase& c : EdgeRecordDates()) {
        SCOPED_TRACE(c.name);
        auto record = person("Ann", "Lee");
        // The same record is saved twice: the first pass inserts it because its id is 0, and the
        // second updates it. Each edge day therefore goes through both commands.
        for (const std::shared_ptr<Teacher>& saved : {record, record}) {
            for (const auto& property : DateProperties)
                property.set(*saved, c.value);
            save(saved->id() == 0 ? "New Teacher DB" : "Old Teacher DB", saved);
            const std::shared_ptr<Teacher> again = reload(saved->id());
            ASSERT_TRUE(again);
            for (const auto& property : DateProperties)
                EXPECT_EQ(property.get(*again), c.value) << property.caption;
        }
    }
}

TEST_F(StaffValuesTest, AnUpdateRefusesTheNamesAnInsertRefuses)
{
    // Names made only of spaces or tabs are refused. " Ann" and "Lee " are accepted, and the check
    // below reads them back with their spaces kept.
    const struct {
        const char* firstName;
        const char* surname;
        bool refused;
    } cases[] = {
        {"", "Lee", true}, {"Ann", "", true}, {"   ", "Lee", true}, {"Ann", " \t", true}, {" ", " ", true},
        {" Ann", "Lee ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.firstName + "\" \"" + c.surname + "\"");
        auto fresh = person(c.firstName, c.surname);
        // A fresh stored person in each case keeps one case's edits from reaching the next.
        auto edited = store("Bob", "Moss");
        edited->setFirstName(c.firstName);
        edited->setSurname(c.surname);
        for (const auto& saving : {std::pair{"New Teacher DB", fresh}, std::pair{"Old Teacher DB", edited}}) {
            const QString command = QLatin1String(saving.first);
            const std::shared_ptr<Teacher> record = saving.second;
            if (c.refused) {
                EXPECT_TRUE(RefusedNaming([&] { save(command, record); }, "Enter firstname and surname.", persons));
                continue;
            }
            save(command, record);
            const std::shared_ptr<Teacher> again = reload(record->id());
            ASSERT_TRUE(again);
            EXPECT_EQ(again->FirstName(), c.firstName);
            EXPECT_EQ(again->Surname(), c.surname);
        }
    }
}

TEST_F(StaffValuesTest, ATimeOffDayThatIsNoDayABoxTakesIsRefusedAndTheEdgesAreStoredExactly)
{
    const auto person = store("Ann", "Lee");
    const Teacher& ann = *person;
    const qint32 id = ann.id();
    const double monday = DayNumber::FromDate(QDate(2024, 5, 6));
    for (const DateCase& c : NotRecordDates()) {
        SCOPED_TRACE(c.name);
        // A sound day beside the bad one: the whole change is refused.
        const std::vector<TeacherCalendarDayChange> changes = {{{monday, 0}, 1}, {{c.value, 0}, 2}};
        EXPECT_TRUE(RefusedNaming([&] { ModuleTeacherCalendar::ChangeDays(ann, changes); }, DateRefusal("Time off day"), days));
        // The single-day save must refuse the same day with the same caption.
        EXPECT_TRUE(RefusedNaming([&] { ModuleTeacherCalendar::SaveDay(id, c.value, 1); }, DateRefusal("Time off day"), days));
    }
    for (const DateCase& c : EdgeRecordDates()) {
        SCOPED_TRACE(c.name);
        ModuleTeacherCalendar::ChangeDays(ann, {{{c.value, 0}, 2}});
        EXPECT_EQ(ModuleTeacherCalendar::StoredDay(id, c.value), 2);
        // Reading the range from the edge day to itself must return the stored row with its date
        // unchanged.
        RecordSetWrapper stored = ModuleTeacherCalendar::ReadDays(ann, c.value, c.value);
        ASSERT_TRUE(stored.Ready());
        EXPECT_EQ(stored.Value(QStringLiteral("date")).toDouble(), c.value);
    }
}
