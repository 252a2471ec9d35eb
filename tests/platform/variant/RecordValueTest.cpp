/*
 * Tests RecordValue's checks on values headed for records. It covers which day numbers count as
 * dates, how a refused date is reported as an AppError, and how texts are read as 16-bit whole
 * numbers. That reading includes digits typed in the Arabic script, read through NumberText::Read
 * and Variant.
 */
#include "AppError.h"
#include "DayNumber.h"
#include "NumberText.h"
#include "RecordValue.h"
#include "Variant.h"

#include <gtest/gtest.h>

#include <limits>

TEST(RecordValue, ADateIsADayFromTheFirstToTheLastTheDateBoxesTakeTimeOfDayIncluded)
{
    // Turns a date and time into its day number, so the last minute of a boundary day can be
    // tested.
    const auto at = [](const QDate& date, const QTime& time) { return DayNumber::FromDateTime(QDateTime(date, time)); };
    const struct {
        const char* name;
        double dayNumber;
        bool isDate;
    } cases[] = {
        {"1 Jan 100", DayNumber::FromDate(QDate(100, 1, 1)), true},
        {"1 Jan 100 23:59", at(QDate(100, 1, 1), QTime(23, 59)), true},
        {"31 Dec 99 23:59", at(QDate(99, 12, 31), QTime(23, 59)), false},
        {"31 Dec 9999 23:59", at(QDate(9999, 12, 31), QTime(23, 59)), true},
        {"1 Jan 10000", DayNumber::FromDate(QDate(10000, 1, 1)), false},
        {"day 0", 0, true},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), false},
        {"+inf", std::numeric_limits<double>::infinity(), false},
        {"-inf", -std::numeric_limits<double>::infinity(), false},
        {"1e308", 1e308, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RecordValue::IsDate(c.dayNumber), c.isDate);
    }
}

TEST(RecordValue, ARefusedDateNamesItsCaptionAndTheDaysAllowed)
{
    try {
        // The description joins the caption with the allowed range, and the source is the record
        // name passed last.
        RecordValue::CheckDate(Variant::FromDate(std::numeric_limits<double>::quiet_NaN()), "Birthday date", "Student");
        ADD_FAILURE() << "NaN was taken";
    } catch (const AppError& error) {
        EXPECT_EQ(error.number(), 666);
        EXPECT_EQ(error.source(), "Student");
        EXPECT_EQ(error.description(), "Birthday date must be a date from 1 January 100 to 31 December 9999.");
    }
    // A value never given, or read as Null, is no date and passes; a text that is no date does not.
    EXPECT_NO_THROW(RecordValue::CheckDate(Variant(), "Enquiry date", "Student"));
    EXPECT_NO_THROW(RecordValue::CheckDate(Variant::Null(), "Enquiry date", "Student"));
    // A text that reads as an ISO date passes just as a date value does.
    EXPECT_NO_THROW(RecordValue::CheckDate(Variant("2024-05-15"), "Enquiry date", "Student"));
    EXPECT_THROW(RecordValue::CheckDate(Variant("soon"), "Enquiry date", "Student"), AppError);
}

TEST(RecordValue, AShortWholeNumberIsAWholeNumberFrom32768BelowZeroTo32767)
{
    const struct {
        const char* text;
        std::optional<qint16> number;
    } cases[] = {
        {"0", 0},        {" 12 ", 12},           {"-32768", -32768},     {"32767", 32767},
        {"32768", {}},   {"-32769", {}},         {"3.7", {}},            {"4.0", 4},
        {"1e308", {}},   {"", {}},               {"twelve", {}},         {"nan", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RecordValue::ShortWholeNumber(c.text), c.number);
    }
}

// A keyboard of the Arabic script types its own digits, whatever the system's locale: a mark or an
// amount typed so is the number it shows.
TEST(RecordValue, NumbersTypedInTheDigitsOfAnyScriptAreThoseNumbers)
{
    const struct {
        QLocale locale;
        const char* text;
        std::optional<double> number;
    } cases[] = {
        {QLocale::c(), "٩٠", 90},
        {QLocale::c(), "۹۰", 90},
        {QLocale::c(), " ٩٠ ", 90},
        {QLocale::c(), "٩٠٫٥", 90.5},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "١٬٢٣٤٫٥", 1234.5},
        {QLocale(QLocale::German, QLocale::Germany), "٩٠٫٥", 90.5},
        {QLocale(QLocale::German, QLocale::Germany), "9٠,5", 90.5},
        {QLocale(QLocale::Arabic), "90", 90},
        {QLocale(QLocale::Arabic), "٩٠", 90},
        {QLocale::c(), "٩x", std::nullopt},
        {QLocale::c(), "٫", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString() + " " + c.text);
        EXPECT_EQ(NumberText::Read(c.locale, QString::fromUtf8(c.text)), c.number);
    }
    EXPECT_EQ(RecordValue::ShortWholeNumber(QStringLiteral("٩٠")), std::optional<qint16>(90));
    EXPECT_EQ(Variant(QStringLiteral("٣٢٧٦٧")).toDouble(), 32767);
}
