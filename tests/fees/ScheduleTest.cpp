/*
 * Tests the fee rules in ModMain::ValidateFee and the instalment schedule
 * ModCalc::CalculateCashflows builds. Most cases start from validFee, a monthly fee that passes
 * every rule and gets six instalments, then change one thing. They read the outcome through
 * raisedBy, which returns the error's description and, if asked, its number. The cases pin the
 * order the rules are checked in and how each due date is counted. They also fix where a schedule
 * is refused without touching the instalments already held.
 */
#include "AppError.h"
#include "DayNumber.h"
#include "Fee.h"
#include "ModCalc.h"
#include "ModMain.h"
#include "TextConverter.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

double day(int year, int month, int dayOfMonth)
{
    return DayNumber::FromDate(QDate(year, month, dayOfMonth));
}

// A fee that passes every rule: a monthly fee over the first half of 2010.
Fee validFee()
{
    Fee fee;
    fee.setPaymentStartDate(day(2010, 1, 1));
    fee.setPaymentEndDate(day(2010, 6, 30));
    fee.setPaymentFrequency(MONTHS);
    fee.setNum(1);
    fee.setPaymentAmount(100);
    fee.setPaymentDaysPrior(5);
    fee.setPaymentMode(CASH);
    return fee;
}

// Due dates as stored texts, in schedule order.
std::vector<QString> dueDates(const Fee& fee)
{
    std::vector<QString> dates;
    for (const auto& cashflow : fee.Cashflows())
        dates.push_back(TextConverter().DateToString(cashflow->StartDate()));
    return dates;
}

// Returns "(nothing raised)" when call succeeds; number is written only when an AppError was
// caught.
QString raisedBy(const std::function<void()>& call, qint32* number = nullptr)
{
    try {
        call();
    } catch (const AppError& error) {
        if (number)
            *number = error.number();
        return error.description();
    }
    return QStringLiteral("(nothing raised)");
}

TEST(ValidateFeeTest, TheFirstBrokenRuleIsReportedIn777)
{
    struct Case {
        const char* name;
        std::function<void(Fee&)> change;
        const char* message; // null: the fee passes
    };
    // Some cases break several rules at once to fix their order: the start and end rules come
    // first, then amount before days prior before Num. A start half a day after the end is
    // refused, so the time of day counts, while a start equal to the end passes.
    const Case cases[] = {
        {"valid", [](Fee&) {}, nullptr},
        {"no start and no end", [](Fee& f) { f.setPaymentStartDate(ModMain::NullDate); f.setPaymentEndDate(ModMain::NullDate); },
         "Start date cannot be empty"},
        {"monthly without end", [](Fee& f) { f.setPaymentEndDate(ModMain::NullDate); },
         "End date cannot be empty if frequency is not SINGLE_PAYMENT"},
        {"single payment without end", [](Fee& f) { f.setPaymentFrequency(SINGLE_PAYMENT); f.setPaymentEndDate(ModMain::NullDate); }, nullptr},
        {"single payment ending before its start", [](Fee& f) { f.setPaymentFrequency(SINGLE_PAYMENT); f.setPaymentEndDate(day(2009, 12, 31)); },
         "Start date cannot be greater than End date"},
        {"end a few hours before the start", [](Fee& f) { f.setPaymentStartDate(day(2010, 6, 30) + 0.5); },
         "Start date cannot be greater than End date"},
        {"start equal to end", [](Fee& f) { f.setPaymentStartDate(day(2010, 6, 30)); }, nullptr},
        {"amount 0", [](Fee& f) { f.setPaymentAmount(0); }, nullptr},
        {"negative amount", [](Fee& f) { f.setPaymentAmount(-0.01); f.setPaymentDaysPrior(11); f.setNum(0); },
         "Amount cannot be negative"},
        {"days prior -1", [](Fee& f) { f.setPaymentDaysPrior(-1); f.setNum(0); }, "Days Prior must be in [0..10] range"},
        {"days prior 11", [](Fee& f) { f.setPaymentDaysPrior(11); }, "Days Prior must be in [0..10] range"},
        {"days prior 0 and 10", [](Fee& f) { f.setPaymentDaysPrior(10); }, nullptr},
        {"weekly with Num 0", [](Fee& f) { f.setPaymentFrequency(WEEKS); f.setNum(0); }, "Number of [WEEKS] must be greater than 0"},
        {"single payment with Num 0", [](Fee& f) { f.setPaymentFrequency(SINGLE_PAYMENT); f.setNum(-1); },
         "Number of [SINGLE_PAYMENT] must be greater than 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fee fee = validFee();
        c.change(fee);
        qint32 number = 0;
        const QString message = raisedBy([&] { ModMain::ValidateFee(fee); }, &number);
        if (!c.message) {
            EXPECT_EQ(message, "(nothing raised)");
            continue;
        }
        EXPECT_EQ(message, QString::fromLatin1(c.message));
        EXPECT_EQ(number, 777);
    }
    // An unknown frequency with Num 0 ends in 666 with the frequency-text error, not in a 777 rule
    // message.
    Fee unknown = validFee();
    unknown.setPaymentFrequency(PaymentFrequencies(9));
    unknown.setNum(0);
    qint32 number = 0;
    EXPECT_EQ(raisedBy([&] { ModMain::ValidateFee(unknown); }, &number), "ERROR: invalid payment frequency value");
    EXPECT_EQ(number, 666);
}

TEST(CalculateCashflowsTest, EachDateIsCountedFromTheStart)
{
    struct Case {
        const char* name;
        double start, end;
        PaymentFrequencies frequency;
        std::int32_t num;
        std::vector<QString> dates;
    };
    // Each date is the start plus whole steps, not the previous date plus one: monthly from 31 Jan
    // gives 28 Feb and then 31 Mar again, and yearly from 29 Feb 2008 gives 28 Feb until 2012. The
    // end date gets no instalment unless it equals the start; a single payment gets one whatever
    // the end. 5000 weeks is 35000 days, so one step lands on 28 Dec 2105 and a second would pass
    // 2150.
    const Case cases[] = {
        {"monthly from 31 January", day(2010, 1, 31), day(2010, 6, 1), MONTHS, 1,
         {"31 Jan 2010", "28 Feb 2010", "31 Mar 2010", "30 Apr 2010", "31 May 2010"}},
        {"yearly from 29 February", day(2008, 2, 29), day(2012, 3, 1), YEARS, 1,
         {"29 Feb 2008", "28 Feb 2009", "28 Feb 2010", "28 Feb 2011", "29 Feb 2012"}},
        {"every second week; the end date gets none", day(2010, 3, 1), day(2010, 3, 29), WEEKS, 2,
         {"01 Mar 2010", "15 Mar 2010"}},
        {"every ten days", day(2010, 3, 1), day(2010, 3, 31), DAYS, 10, {"01 Mar 2010", "11 Mar 2010", "21 Mar 2010"}},
        {"single payment, whatever the end", day(2010, 3, 1), ModMain::NullDate, SINGLE_PAYMENT, 1, {"01 Mar 2010"}},
        {"start equal to end", day(2010, 3, 1), day(2010, 3, 1), MONTHS, 1, {"01 Mar 2010"}},
        {"every 5000 weeks", day(2010, 3, 1), day(2150, 1, 1), WEEKS, 5000, {"01 Mar 2010", "28 Dec 2105"}},
        {"every 40000 days", day(2010, 3, 1), day(2200, 1, 1), DAYS, 40000, {"01 Mar 2010", "06 Sep 2119"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fee fee;
        fee.setPaymentStartDate(c.start);
        fee.setPaymentEndDate(c.end);
        fee.setPaymentFrequency(c.frequency);
        fee.setNum(c.num);
        fee.setPaymentAmount(75.25);
        ModCalc::CalculateCashflows(fee);
        EXPECT_EQ(dueDates(fee), c.dates);
        // Every instalment carries the fee's whole PaymentAmount.
        for (const auto& cashflow : fee.Cashflows())
            EXPECT_EQ(cashflow->Amount(), 75.25);
    }
}

TEST(CalculateCashflowsTest, DaysKeepTheTimeOfDay)
{
    // The fraction of a day in the start is kept for day and month steps alike.
    EXPECT_EQ(ModCalc::NextPaymentDate(day(2010, 3, 1) + 0.25, DAYS, 3), day(2010, 3, 4) + 0.25);
    EXPECT_EQ(ModCalc::NextPaymentDate(day(2010, 1, 31) + 0.25, MONTHS, 1), day(2010, 2, 28) + 0.25);
}

TEST(CalculateCashflowsTest, ARefusedScheduleLeavesTheOldInstalments)
{
    struct Case {
        const char* name;
        std::function<void(Fee&)> change;
        qint32 number;
        const char* message;
    };
    // Each refusal reports 777 for a broken rule or 666 for an unknown frequency. A Num whose
    // steps would pass 31 Dec 9999 gets the same message for every frequency, up to the largest
    // 32-bit value.
    const Case cases[] = {
        {"Num 0", [](Fee& f) { f.setNum(0); }, 777, "Number of [MONTHS] must be greater than 0"},
        {"1001 daily instalments", [](Fee& f) { f.setPaymentFrequency(DAYS); f.setPaymentEndDate(f.PaymentStartDate() + 1001); },
         777, "A schedule cannot have more than 1000 instalments"},
        {"an unknown frequency", [](Fee& f) { f.setPaymentFrequency(PaymentFrequencies(7)); }, 666, "Invalid payment frequency"},
        {"beyond the year 9999", [](Fee& f) { f.setPaymentFrequency(YEARS); f.setNum(9000); f.setPaymentEndDate(day(9999, 12, 31)); },
         777, "Number of [YEARS] is too large for the schedule: its dates would run past 31 Dec 9999"},
        {"the largest Num in years", [](Fee& f) { f.setPaymentFrequency(YEARS); f.setNum(2147483647); f.setPaymentEndDate(day(9999, 12, 31)); },
         777, "Number of [YEARS] is too large for the schedule: its dates would run past 31 Dec 9999"},
        {"days beyond the year 9999", [](Fee& f) { f.setPaymentFrequency(DAYS); f.setNum(3000000); f.setPaymentEndDate(day(9999, 12, 31)); },
         777, "Number of [DAYS] is too large for the schedule: its dates would run past 31 Dec 9999"},
        {"months beyond the year 9999", [](Fee& f) { f.setPaymentFrequency(MONTHS); f.setNum(100000); f.setPaymentEndDate(day(9999, 12, 31)); },
         777, "Number of [MONTHS] is too large for the schedule: its dates would run past 31 Dec 9999"},
        {"the largest Num in weeks", [](Fee& f) { f.setPaymentFrequency(WEEKS); f.setNum(2147483647); f.setPaymentEndDate(day(9999, 12, 31)); },
         777, "Number of [WEEKS] is too large for the schedule: its dates would run past 31 Dec 9999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fee fee = validFee();
        ModCalc::CalculateCashflows(fee);
        ASSERT_EQ(fee.Cashflows().size(), 6u);
        c.change(fee);
        qint32 number = 0;
        EXPECT_EQ(raisedBy([&] { ModCalc::CalculateCashflows(fee); }, &number), QString::fromLatin1(c.message));
        EXPECT_EQ(number, c.number);
        // A refused schedule leaves the six instalments from before.
        EXPECT_EQ(fee.Cashflows().size(), 6u);
    }

    // The limit is inclusive: an end 1000 days after the start gives 1000 daily instalments,
    // because the end day itself gets none, while 1001 days is refused.
    Fee thousand = validFee();
    thousand.setPaymentFrequency(DAYS);
    thousand.setPaymentEndDate(thousand.PaymentStartDate() + 1000);
    ModCalc::CalculateCashflows(thousand);
    EXPECT_EQ(thousand.Cashflows().size(), 1000u);
}

}
