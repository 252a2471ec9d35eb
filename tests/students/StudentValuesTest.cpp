/*
 * Checks three things about saving students. A date that no box can take is refused with a message
 * naming that date. The first and last days a box takes survive a save and a reload exactly. An
 * update refuses the same blank names as an insert. Students come from named(), are saved through
 * UpdateInDB and are read back by reload(). DateProperties drives the date tests across every
 * route a date reaches the save by. A setter that does not take everything may throw AppError
 * itself, in which case no save is attempted.
 */
#include "AppError.h"
#include "DubaiStudent.h"
#include "ModuleActionHelper.h"
#include "ModuleActionHelperStudents.h"
#include "RecordValueCases.h"
#include "Student.h"
#include "StudentDatabase.h"

namespace {

using DateSetter = void (*)(Student&, double);

// Every date of a student that its save writes, set as the card and the loaders set it.
const struct {
    // The words the refusal names the date by.
    const char* caption;
    // Writes the day through one route; the two Birthday date entries differ only in writing the
    // DubaiStudent member directly or going through setDOB.
    DateSetter set;
    // Whether the setter takes every value: the setters that take any kind of value refuse, as a
    // conversion, what no day of the years 1 to 9999 is, and leave the rest to the save.
    bool setterTakesEverything;
} DateProperties[] = {
    {"Birthday date", [](Student& s, double day) { s.DubaiStudent()->m_DOB = day; }, true},
    {"Birthday date", [](Student& s, double day) { s.setDOB(day); }, true},
    {"Enquiry date", [](Student& s, double day) { s.setDateQ(Variant::FromDate(day)); }, false},
    {"Session start", [](Student& s, double day) { s.setSessionStart(Variant::FromDate(day)); }, false},
    {"Date joined", [](Student& s, double day) { s.setDateJoin(Variant::FromDate(day)); }, false},
    {"Date left", [](Student& s, double day) { s.setDateLeft(Variant::FromDate(day)); }, false},
};

class StudentValuesTest : public StudentDatabase {
protected:
    // The student as the report loader reads it back, with every date it stores.
    static std::shared_ptr<Student> reload(qint32 id)
    {
        std::vector<std::shared_ptr<Student>> students;
        ModuleActionHelper::LoadStudentsWithDetails(
            students, QStringLiteral("select Students.* from Students where [deleted]=false and id = %1").arg(id));
        // Null unless the query yields exactly one row, so a caller asserts on it before reading
        // any field.
        return students.size() == 1 ? students.front() : nullptr;
    }

    // Builds an unsaved student with only its names set.
    static std::shared_ptr<Student> named(const QString& firstName, const QString& surname)
    {
        auto student = std::make_shared<Student>();
        student->setFirstName(firstName);
        student->setSurname(surname);
        return student;
    }
};

}

TEST_F(StudentValuesTest, ADateThatIsNoDayABoxTakesIsRefusedNamingItAndNothingIsWritten)
{
    // Every route is tried against every case NotRecordDates gives, so a fault in one setter or
    // one value shows under its own trace.
    for (const auto& property : DateProperties) {
        for (const DateCase& c : NotRecordDates()) {
            SCOPED_TRACE(std::string(property.caption) + " " + c.name);
            // A new student and a stored one, each refused before its save writes anything.
            auto fresh = named("Zoë", "Ñúñez");
            auto stored = named("Zoë", "Ñúñez");
            // Saved once beforehand, so the second pass refuses an update of an existing row
            // rather than an insert.
            stored->UpdateInDB(*stored);
            for (const auto& student : {fresh, stored}) {
                try {
                    property.set(*student, c.value);
                } catch (const AppError& error) {
                    // Only a setter that refuses conversions itself may throw, and only with
                    // TypeMismatch; the save is then skipped for that student.
                    EXPECT_FALSE(property.setterTakesEverything);
                    EXPECT_EQ(error.number(), AppError::TypeMismatch);
                    continue;
                }
                // Otherwise the save itself must refuse with the message DateRefusal builds from
                // the caption; snapshot is handed in for the check that nothing was written.
                EXPECT_TRUE(RefusedNaming([&] { student->UpdateInDB(*student); }, DateRefusal(property.caption), snapshot));
            }
            // The fresh student was only ever refused, so it must still carry no database id.
            EXPECT_EQ(fresh->id(), 0);
        }
    }
}

TEST_F(StudentValuesTest, TheFirstAndLastDayABoxTakesAreStoredAndReadBackExactly)
{
    // All six routes get the same edge day, so one save stores every date field and each is
    // checked on its own after the reload.
    for (const DateCase& c : EdgeRecordDates()) {
        SCOPED_TRACE(c.name);
        auto student = named("Zoë", "");
        for (const auto& property : DateProperties)
            property.set(*student, c.value);
        student->UpdateInDB(*student);
        const std::shared_ptr<Student> again = reload(student->id());
        ASSERT_TRUE(again);
        EXPECT_EQ(again->DubaiStudent()->m_DOB, c.value);
        EXPECT_EQ(again->DOB(), c.value);
        EXPECT_EQ(again->DateQ().toDate(), c.value);
        EXPECT_EQ(again->SessionStart().toDate(), c.value);
        // Printed with 15 significant digits to match the text of the stored number; the single
        // enrolment row must show it in both columns, joined by a bar.
        const QString day = QString::number(c.value, 'g', 15);
        EXPECT_EQ(rows(QStringLiteral("select datejoin, dateleft from EnrolmentForm where idstudent=%1").arg(student->id())),
                  Lines{(day + "|" + day).toStdString()});
    }
}

TEST_F(StudentValuesTest, AnUpdateRefusesTheNamesAnInsertRefuses)
{
    // The same refusal text is expected for the insert and the update path.
    const QString refusal = QStringLiteral("Not enough information.\nEnter student's name.");
    const struct {
        const char* firstName;
        const char* surname;
        bool refused;
    } cases[] = {
        {"", "", true},        {"   ", "", true},     {"", " \t ", true}, {"  ", "  ", true},
        {"Zoë", "", false},    {"", "Ñúñez", false}, {" Zoë ", "  ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.firstName + "\" \"" + c.surname + "\"");
        auto fresh = named(c.firstName, c.surname);
        // Saved first under other names, then renamed, so its save is an update of a stored row.
        auto stored = named("Before", "Change");
        stored->UpdateInDB(*stored);
        stored->setFirstName(c.firstName);
        stored->setSurname(c.surname);
        for (const auto& student : {fresh, stored}) {
            if (c.refused) {
                EXPECT_TRUE(RefusedNaming([&] { student->UpdateInDB(*student); }, refusal, snapshot));
                continue;
            }
            student->UpdateInDB(*student);
            const std::shared_ptr<Student> again = reload(student->id());
            ASSERT_TRUE(again);
            EXPECT_EQ(again->FirstName(), c.firstName);
            EXPECT_EQ(again->Surname(), c.surname);
        }
    }
}
