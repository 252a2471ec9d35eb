/*
 * Holds the date values every record's save is tried with. RefusedNaming checks that a call is
 * refused with a user message naming the given words and leaves the snapshot's rows unchanged.
 */
#include "RecordValueCases.h"

#include "AppError.h"
#include "DayNumber.h"

#include <QStringList>
#include <limits>

const std::vector<DateCase>& NotRecordDates()
{
    // Built once, on the first call, and shared by every call after it; QDate(99, 12, 31) is the
    // year 99.
    static const std::vector<DateCase> cases = {
        {"NaN", std::numeric_limits<double>::quiet_NaN()},
        {"+inf", std::numeric_limits<double>::infinity()},
        {"-inf", -std::numeric_limits<double>::infinity()},
        {"31 Dec 99", DayNumber::FromDate(QDate(99, 12, 31))},
        {"1 Jan 10000", DayNumber::FromDate(QDate(10000, 1, 1))},
    };
    return cases;
}

const std::vector<DateCase>& EdgeRecordDates()
{
    static const std::vector<DateCase> cases = {
        {"1 Jan 100", DayNumber::FromDate(QDate(100, 1, 1))},
        {"31 Dec 9999", DayNumber::FromDate(QDate(9999, 12, 31))},
    };
    return cases;
}

QString DateRefusal(const QString& caption)
{
    return caption + QStringLiteral(" must be a date from 1 January 100 to 31 December 9999.");
}

::testing::AssertionResult RefusedNaming(const std::function<void()>& call, const QString& named,
                                         const std::function<std::vector<std::string>()>& snapshot,
                                         const QStringList& alsoNamed)
{
    // Taken before the call, so any row the call writes before refusing shows up as a difference.
    const std::vector<std::string> before = snapshot();
    try {
        call();
    } catch (const AppError& error) {
        if (error.number() != AppError::UserMessage)
            return ::testing::AssertionFailure() << "raised " << error.number() << ": " << error.what();
        // named is checked first and then each of alsoNamed; the first word missing from the
        // description is the one reported.
        for (const QString& words : QStringList(named) + alsoNamed) {
            if (!error.description().contains(words))
                return ::testing::AssertionFailure() << "\"" << error.what() << "\" does not name " << words.toStdString();
        }
        if (snapshot() != before)
            return ::testing::AssertionFailure() << "rows were written";
        return ::testing::AssertionSuccess();
    }
    // Reached only when the call returns without raising anything.
    return ::testing::AssertionFailure() << "nothing was refused";
}
