/*
 * Tests the birthday lookups and the birthday reminder. BirthdayTest seeds students whose dates of
 * birth sit around the year end, 29 February and mid-March, plus one without a date and one
 * deleted. AlarmManagerTest swaps the clock, through a seam, for a value the test moves forward.
 * It builds an AlarmManager whose callback records each on or off it is given, then ticks it to
 * see when reminding starts, blinks, stops and recovers from errors.
 */
#include "AlarmManager.h"
#include "AppError.h"
#include "Clock.h"
#include "DayNumber.h"
#include "ModuleBirthdays.h"
#include "StudentDatabase.h"

#include <QDate>
#include <algorithm>

namespace {

double day(int year, int month, int dayOfMonth)
{
    return DayNumber::FromDate(QDate(year, month, dayOfMonth));
}

// One second as a fraction of a day number (1/86400), so that seconds can be added to a day value.
constexpr double Second = 1.0 / 86400;

// Students born on both sides of the turn of the year, on 29 February, on neighbouring days in
// March, without a date of birth, deleted, and with names beyond the Latin alphabet.
class BirthdayTest : public StudentDatabase {
protected:
    BirthdayTest()
    {
        addStudent("March14", "One", day(1991, 3, 14));
        // The apostrophe checks that addStudent doubles quotes in the surname. First names are not
        // escaped, so none may contain one.
        addStudent("March15", "O'Brien", day(1990, 3, 15));
        addStudent("Zoë", "Ørsted", day(2001, 3, 16));
        addStudent("محمد", "علي", day(2005, 12, 31));
        addStudent("January1", "New", day(2004, 1, 1));
        addStudent("Leap", "Day", day(2000, 2, 29));
        addStudent("March1", "Spring", day(1999, 3, 1));
        execute("insert into Students (firstname, surname, dob) values ('Nobody', 'Knows', NULL)");
        // The deleted student shares March15's birth date, so any count that took deleted rows in
        // would be one too high on 15 March.
        execute(QStringLiteral("insert into Students (firstname, surname, dob, deleted) values ('Gone', 'Away', %1, 1)")
                    .arg(day(1990, 3, 15)));
    }

    static void addStudent(const QString& firstName, const QString& surname, double dob)
    {
        execute(QStringLiteral("insert into Students (firstname, surname, dob) values ('%1', '%2', %3)")
                    .arg(firstName, QString(surname).replace("'", "''"))
                    .arg(dob));
    }

    static QStringList listed(double from, double to)
    {
        QStringList names;
        // StudentsInRange hands back a recordset that is walked while Ready. Only first names are
        // kept, and they are sorted so the order of the query does not matter.
        for (RecordSetWrapper rows = ModuleBirthdays::StudentsInRange(from, to); rows.Ready(); rows.MoveNext())
            names << rows.Value("firstname").toText();
        std::sort(names.begin(), names.end());
        return names;
    }
};

}

TEST_F(BirthdayTest, TheRangeListsTheBirthdaysByMonthAndDayBoundsIncludedOverTheYearEnd)
{
    // The seven live students who have a date of birth. Nobody (NULL date) and Gone (deleted)
    // never appear in any range.
    const QStringList everyone = {"January1", "Leap", "March1", "March14", "March15", "Zoë", "محمد"};
    // Matching is by month and day. The range 28 Feb to 1 Mar 2023 takes in Leap although that
    // year has no 29th, but 28 Feb alone never does. A range of a year less a day, 16 Mar 2023 to
    // 14 Mar 2024, leaves out only the 15 March birthday. A range whose start is after its end
    // gives nothing rather than wrapping round.
    const struct {
        const char* name;
        double from;
        double to;
        QStringList names;
    } cases[] = {
        {"today and tomorrow", day(2023, 3, 15), day(2023, 3, 16), {"March15", "Zoë"}},
        {"one day", day(2023, 3, 14), day(2023, 3, 14), {"March14"}},
        {"over the year end", day(2023, 12, 28), day(2024, 1, 3), {"January1", "محمد"}},
        {"the last and the first day", day(2023, 12, 31), day(2024, 1, 1), {"January1", "محمد"}},
        {"a whole calendar year", day(2023, 1, 1), day(2023, 12, 31), everyone},
        {"two years", day(2023, 3, 15), day(2025, 3, 14), everyone},
        {"a year less a day, over a leap day", day(2023, 3, 16), day(2024, 3, 14),
         {"January1", "Leap", "March1", "March14", "Zoë", "محمد"}},
        {"28 February without a 29th", day(2023, 2, 28), day(2023, 2, 28), {}},
        {"28 February to 1 March without a 29th", day(2023, 2, 28), day(2023, 3, 1), {"Leap", "March1"}},
        {"28 February of a leap year", day(2024, 2, 28), day(2024, 2, 28), {}},
        {"29 February", day(2024, 2, 29), day(2024, 2, 29), {"Leap"}},
        {"1 March without a 29th", day(2023, 3, 1), day(2023, 3, 1), {"March1"}},
        {"backwards", day(2023, 3, 16), day(2023, 3, 15), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(listed(c.from, c.to), c.names);
    }
}

TEST_F(BirthdayTest, TheCountOfADayTakesLeapDayBirthdaysOnlyOn29February)
{
    const double leapDayBirth = day(2000, 2, 29);
    const struct {
        const char* name;
        double day;
        qint64 count;
        bool leapDay;
    } cases[] = {
        {"15 March, the deleted twin aside", day(2023, 3, 15) + 0.75, 1, false},
        {"28 February 2023", day(2023, 2, 28), 0, false},
        {"28 February 2024", day(2024, 2, 28), 0, false},
        {"29 February 2024", day(2024, 2, 29), 1, true},
        {"1 March 2023", day(2023, 3, 1), 1, false},
        {"a day without birthdays", day(2023, 7, 7), 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ModuleBirthdays::CountOn(c.day), c.count);
        EXPECT_EQ(ModuleBirthdays::FallsOn(leapDayBirth, c.day), c.leapDay);
    }
    // 0.9 of a day is still the same date, while the same day in another month does not match.
    EXPECT_TRUE(ModuleBirthdays::FallsOn(day(1990, 3, 15), day(2023, 3, 15) + 0.9));
    EXPECT_FALSE(ModuleBirthdays::FallsOn(day(1990, 3, 15), day(2023, 4, 15)));
}

namespace {

// The reminder on a clock the test moves; it records what the birthday entry was told.
class AlarmManagerTest : public BirthdayTest {
protected:
    AlarmManagerTest()
    {
        // Whatever the constructor reports is cleared, so each test sees only what later ticks and
        // resets report.
        manager = std::make_unique<AlarmManager>([this](bool hot) { shown.push_back(hot); });
        shown.clear();
    }

    // Moves the clock on by the seconds and ticks; gives what the entry was told by that tick.
    std::vector<bool> tickAfter(double seconds)
    {
        // The clock only moves here, by seconds turned into a day fraction. A negative value sets
        // it back.
        now += seconds * Second;
        shown.clear();
        manager->Tick();
        return shown;
    }

    // 15 March 2023 at 08:00, O'Brien's birthday.
    double now = day(2023, 3, 15) + 8.0 / 24;
    // The seam makes the program's clock return the member now on every call, for as long as the
    // fixture lives.
    ScopedSeam<double()> clock{Clock::seam(), [this] { return now; }};
    std::vector<bool> shown;
    std::unique_ptr<AlarmManager> manager;
};

using Shown = std::vector<bool>;

}

TEST_F(AlarmManagerTest, TheFirstCheckAMinuteOnStartsBlinkingEverySecondUntilReset)
{
    // The first check comes a whole minute after construction: 59.8 s shows nothing, and 0.2 s
    // more turns the entry on.
    EXPECT_EQ(tickAfter(59.8), Shown{});
    EXPECT_FALSE(manager->Blinking());
    EXPECT_EQ(tickAfter(0.2), Shown{true});
    EXPECT_TRUE(manager->Blinking());
    // Once on, the entry flips each full second. At 0.6 s nothing happens, at 1.0 s it turns off,
    // and one second later it is on again.
    EXPECT_EQ(tickAfter(0.6), Shown{});
    EXPECT_EQ(tickAfter(0.4), Shown{false});
    EXPECT_EQ(tickAfter(1), Shown{true});

    shown.clear();
    // Reset turns the entry off at once. None of the ticks over the next five hours brings the
    // reminder back on the same day.
    manager->Reset();
    EXPECT_EQ(shown, Shown{false});
    EXPECT_FALSE(manager->Blinking());
    for (double seconds : {1.0, 60.0, 60.0, 3600.0, 4 * 3600.0}) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(tickAfter(seconds), Shown{});
    }
    EXPECT_FALSE(manager->Blinking());
}

TEST_F(AlarmManagerTest, AfterMidnightTheRemindingStartsAgainForThatDaysBirthday)
{
    tickAfter(60);
    manager->Reset();
    // 23:59:30, then past midnight: 16 March is Zoë's birthday.
    now = day(2023, 3, 15) + 1 - 30 * Second;
    // The tick at 23:59:30 runs a check, and from then on the minute is counted from that check,
    // not from the 08:01 one. Hence 40 s later (00:00:10) nothing happens, and at 00:00:30 the new
    // day's birthday turns the entry on.
    EXPECT_EQ(tickAfter(0), Shown{});
    EXPECT_EQ(tickAfter(40), Shown{}) << "a minute has not passed since the last check";
    EXPECT_EQ(tickAfter(20), Shown{true});
    EXPECT_TRUE(manager->Blinking());
}

TEST_F(AlarmManagerTest, WithoutABirthdayTodayTheEntryStaysNormalWhileTheChecksRunEverySecond)
{
    now = day(2023, 7, 7) + 0.5;
    // The manager is rebuilt so that its first minute starts from the moved clock.
    manager = std::make_unique<AlarmManager>([this](bool hot) { shown.push_back(hot); });
    StatementWatch watch;
    EXPECT_EQ(tickAfter(60), Shown{});
    // Blinking() is true after the first check even though nothing was shown. Each of the three
    // ticks then ran exactly one statement.
    EXPECT_TRUE(manager->Blinking());
    EXPECT_EQ(tickAfter(1), Shown{});
    EXPECT_EQ(tickAfter(1), Shown{});
    EXPECT_EQ(watch.count(), 3);
}

TEST_F(AlarmManagerTest, ALeapDayBirthdayIsRemindedInALeapYearOnly)
{
    const struct {
        const char* name;
        double day;
        Shown shown;
    } cases[] = {
        {"28 February of a common year", day(2023, 2, 28), {}},
        {"28 February of a leap year", day(2024, 2, 28), {}},
        {"29 February", day(2024, 2, 29), {true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        now = c.day + 0.5;
        // Each case rebuilds the manager at noon on its day, so the first check lands one minute
        // later on that same day.
        manager = std::make_unique<AlarmManager>([this](bool hot) { shown.push_back(hot); });
        EXPECT_EQ(tickAfter(60), c.shown);
        EXPECT_TRUE(manager->Blinking());
    }
}

TEST_F(AlarmManagerTest, LongGapsAndAClockSetBackRaiseNothing)
{
    tickAfter(60);
    // Ten hours on, the birthday still holds and the tick only flips the blinking entry off. The
    // jump of 400 days lands on a day without birthdays and shows nothing.
    EXPECT_NO_THROW(EXPECT_EQ(tickAfter(10 * 3600), Shown{false})) << "ten hours later, still the birthday";
    EXPECT_NO_THROW(EXPECT_EQ(tickAfter(400 * 86400.0), Shown{})) << "no birthday that day";
    StatementWatch watch;
    // Neither setting the clock back nor returning to the last check's time runs a statement. Only
    // a time at least a second past the last check runs one.
    EXPECT_EQ(tickAfter(-3600), Shown{}) << "the clock set back an hour";
    EXPECT_EQ(tickAfter(3600), Shown{}) << "back at the last check";
    EXPECT_EQ(watch.count(), 0);
    EXPECT_EQ(tickAfter(1), Shown{});
    EXPECT_EQ(watch.count(), 1) << "a second past the last check";
}

TEST_F(AlarmManagerTest, AFailedCheckRaisesOnceAndTheNextWaitsAWholeInterval)
{
    tickAfter(60);
    {
        // Every statement that contains "count(" now throws a database AppError.
        StatementWatch failing("count(");
        EXPECT_THROW(tickAfter(1), AppError);
        // After the failure, the next check waits a whole second: four ticks of 0.2 s run no
        // check, and the fifth, at 1.0 s, fails again.
        for (int tick = 0; tick < 4; ++tick)
            EXPECT_NO_THROW(tickAfter(0.2));
        EXPECT_THROW(tickAfter(0.2), AppError);
    }
    // With the failing watch gone, the next check goes on blinking and turns the entry off.
    EXPECT_EQ(tickAfter(1), Shown{false});
}
