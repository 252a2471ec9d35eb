/*
 * Unit tests of a Student held only in memory: its empty state, how setGender reads text and
 * numbers, and how classes are kept, listed and picked as current against a clock replaced through
 * a seam.
 */
#include "AppError.h"
#include "Class.h"
#include "Clock.h"
#include "DayNumber.h"
#include "ScopedSeam.h"
#include "Student.h"

#include <gtest/gtest.h>

namespace {

// Today is a day number. The clock seam below returns Today + 0.7, a moment within that same day.
const double Today = DayNumber::FromDate(QDate(2024, 5, 15));

// Builds a class with only an id, a level and start and end day numbers. The defaults of 0 serve
// classes whose dates a test does not use.
std::shared_ptr<Class> titled(qint32 id, const QString& level, double start = 0, double end = 0)
{
    auto record = std::make_shared<Class>();
    record->setId(id);
    record->setLevel(level);
    record->setDateStart(start);
    record->setDateEnd(end);
    return record;
}

}

TEST(StudentRecord, ANewStudentHoldsNothing)
{
    const Student student;
    EXPECT_EQ(student.id(), 0);
    // Female is the default gender, the same result setGender gives for 2 or for an empty Variant.
    EXPECT_EQ(student.Gender(), "Female");
    // With both names empty, ToString gives just the single space between them.
    EXPECT_EQ(student.ToString(), " ");
    EXPECT_EQ(student.GetClassesAsString(true), "");
    EXPECT_EQ(student.CurrentClassTitle(), "");
    EXPECT_EQ(student.Picture(), std::nullopt);
    EXPECT_TRUE(student.DateJoin().isEmpty());
    EXPECT_EQ(student.NationalityID(), "0");
    EXPECT_FALSE(student.ParentsLoaded() || student.EmergencyLoaded() || student.ScoresLoaded()
                 || student.ExtendedLoaded());
}

TEST(StudentRecord, GenderTakesTheTwoWordsInAnyCaseOrANumber)
{
    const struct {
        Variant given;
        const char* before;
        const char* after;
    } cases[] = {
        {"male", "Female", "Male"},     {"MALE", "Female", "Male"},      {"Female", "Male", "Female"},
        {"female", "Male", "Female"},   {"M", "Male", "Male"},           {"Male ", "Female", "Female"},
        {2, "Male", "Female"},          {1, "Female", "Male"},           {Variant(), "Male", "Female"},
    };
    // Each case sets before and then given, so an input setGender ignores, such as "Male " with
    // its trailing space, leaves the before value showing. Exact words match in any case, 1 gives
    // Male and 2 gives Female.
    for (const auto& c : cases) {
        Student student;
        student.setGender(QString::fromLatin1(c.before));
        student.setGender(c.given);
        EXPECT_EQ(student.Gender(), c.after) << qPrintable(c.given.toText());
    }
    Student student;
    // Unlike ignored text, the number 40000 and a Null Variant throw. An empty NationalityID
    // throws as well.
    EXPECT_THROW(student.setGender(40000), AppError);
    EXPECT_THROW(student.setGender(Variant::Null()), AppError);
    EXPECT_THROW(student.setNationalityID(""), AppError);
    student.setVisaID("12");
    EXPECT_EQ(student.VisaID(), "12");
}

TEST(StudentRecord, ClassesAreKeptOncePerIdAndShownByTitle)
{
    // ScopedSeam replaces Clock's time source until the end of the test.
    ScopedSeam<double()> clock(Clock::seam(), [] { return Today + 0.7; });
    Student student;
    student.AddClass(titled(1, "Ended", Today - 9, Today - 1));
    student.AddClass(titled(2, "Ends today", Today - 9, Today));
    // A second class with id 2 is dropped, so three classes remain and "Same id" never appears in
    // the lists.
    student.AddClass(titled(2, "Same id"));
    student.AddClass(titled(3, "Starts today", Today, Today + 9));
    EXPECT_EQ(student.Classes().size(), 3u);
    // With true the titles are joined by CRLF; with false they are joined by "; ".
    EXPECT_EQ(student.GetClassesAsString(true), "Ended\r\nEnds today\r\nStarts today");
    EXPECT_EQ(student.GetClassesAsString(false), "Ended; Ends today; Starts today");
    // At Today + 0.7, "Ended" finished the day before. "Ends today" and "Starts today" both cover
    // today, and the one added first is the title.
    EXPECT_EQ(student.CurrentClassTitle(), "Ends today");

    Student other;
    other.setId(5);
    student.setId(4);
    // Compare orders by id, so 4 against 5 gives -1.
    EXPECT_EQ(student.Compare(other), -1);
    EXPECT_EQ(other.Compare(student), 1);
    EXPECT_EQ(student.Compare(student), 0);
}
