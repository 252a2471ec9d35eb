/*
 * Tests the fee records and text helpers directly, without loading the library. It covers when a
 * Fee counts as changed, that instalment lists pass in and out as copies, the texts TextConverter
 * writes and reads, which texts ModMain's checks accept, and which parts follow the default
 * locale. Errors are checked through expectError, which also requires an empty source.
 */
#include "AppError.h"
#include "Cashflow.h"
#include "DayNumber.h"
#include "Fee.h"
#include "ModMain.h"
#include "TextConverter.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

double day(int year, int month, int dayOfMonth)
{
    return DayNumber::FromDate(QDate(year, month, dayOfMonth));
}

// Fails the test when call raises nothing; otherwise the AppError must carry exactly this number
// and description, and no source.
template <class Call>
void expectError(Call call, qint32 number, const QString& description)
{
    try {
        call();
        ADD_FAILURE() << "nothing was raised";
    } catch (const AppError& error) {
        EXPECT_EQ(error.number(), number);
        EXPECT_EQ(error.description(), description);
        EXPECT_TRUE(error.source().isEmpty());
    }
}

// Sets the default locale for one test, as a user with regional settings would have it.
class LocaleScope {
public:
    // On leaving it sets the C locale, not whatever default was in place before.
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(QLocale::c()); }
};

TEST(FeeRecord, EverySetterMarksTheFeeChangedEvenWithTheSameValue)
{
    Fee fee;
    EXPECT_FALSE(fee.Dirty());
    // Even a setter given what may be the value already held marks the fee changed, as does an
    // empty instalment list.
    fee.setNum(0);
    EXPECT_TRUE(fee.Dirty());
    Fee other;
    other.setCashflows({});
    EXPECT_TRUE(other.Dirty());
}

TEST(FeeRecord, InstalmentsAreHandedOutAndTakenInAsCopies)
{
    Fee fee;
    CashflowList given;
    for (double amount : {10.0, 20.0}) {
        auto cashflow = std::make_unique<Cashflow>();
        cashflow->setStartDate(day(2010, 3, amount == 10.0 ? 1 : 2));
        cashflow->setAmount(amount);
        given.push_back(std::move(cashflow));
    }
    fee.setCashflows(given);
    // Changing the handed-in list afterwards does not reach the fee: the fee's first amount stays
    // 10, checked below.
    given[0]->setAmount(99);

    CashflowList first = fee.Cashflows();
    const CashflowList second = fee.Cashflows();
    ASSERT_EQ(first.size(), 2u);
    // Each call to Cashflows makes new objects, so changing one returned list touches neither
    // another list nor the fee.
    EXPECT_NE(first[0].get(), second[0].get());
    first[0]->setAmount(55);
    EXPECT_EQ(second[0]->Amount(), 10);
    EXPECT_EQ(fee.Cashflows()[0]->Amount(), 10);

    // Handing the fee its own copies back keeps dates and amounts.
    fee.setCashflows(fee.Cashflows());
    const CashflowList again = fee.Cashflows();
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[0]->StartDate(), day(2010, 3, 1));
    EXPECT_EQ(again[1]->Amount(), 20);

    CashflowList withHole;
    // A null entry is refused with ObjectRequired.
    withHole.push_back(nullptr);
    expectError([&] { fee.setCashflows(withHole); }, AppError::ObjectRequired, QStringLiteral("Object required"));
}

TEST(TextConverterTest, EnumerationTextsAndTheirFailures)
{
    const TextConverter converter;
    EXPECT_EQ(converter.PaymentFrequencyToString(SINGLE_PAYMENT), "SINGLE_PAYMENT");
    EXPECT_EQ(converter.PaymentFrequencyToString(YEARS), "YEARS");
    EXPECT_EQ(converter.StringToPaymentFrequency(QStringLiteral("WEEKS")), WEEKS);
    // CHEQUE is written "CHECUE" and reading "CHEQUE" is refused, so a mode text reads back only
    // in the spelling written.
    EXPECT_EQ(converter.PaymentModeToString(CHEQUE), "CHECUE");
    EXPECT_EQ(converter.StringToPaymentMode(QStringLiteral("CASH")), CASH);
    const QString badFrequency = QStringLiteral("ERROR: invalid payment frequency value");
    expectError([&] { converter.PaymentFrequencyToString(PaymentFrequenciesCount); }, 666, badFrequency);
    // Frequency 0 and PaymentFrequenciesCount lie outside the values with a text; lower-case
    // "days" has none either.
    expectError([&] { converter.PaymentFrequencyToString(PaymentFrequencies(0)); }, 666, badFrequency);
    expectError([&] { converter.StringToPaymentFrequency(QStringLiteral("days")); }, 666,
                QStringLiteral("ERROR: invalid string value for payment frequency"));
    expectError([&] { converter.PaymentModeToString(PaymentModesCount); }, 666,
                QStringLiteral("ERROR: invalid payment mode value"));
    expectError([&] { converter.StringToPaymentMode(QStringLiteral("CHEQUE")); }, 666,
                QStringLiteral("ERROR: invalid string value payment mode"));
}

TEST(TextConverterTest, DateTexts)
{
    const TextConverter converter;
    EXPECT_EQ(converter.StringToDate(QString()), ModMain::NullDate);
    EXPECT_EQ(converter.StringToDate(QStringLiteral("15 Jul 2010")), day(2010, 7, 15));
    // The text of the null date reads back as NullDate, and only the exact null value writes as
    // empty: half a day later it writes "01 Jan 1900".
    EXPECT_EQ(converter.StringToDate(QStringLiteral("01 Jan 1900")), ModMain::NullDate);
    const QString wrongLength = QStringLiteral("ERROR: invalid string value for date, should be DD MMM YYYY (15 Jul 2010)");
    // Texts not of the DD MMM YYYY length are refused with 666; a text of that length with an
    // impossible day gives TypeMismatch instead.
    expectError([&] { converter.StringToDate(QStringLiteral("15/07/2010")); }, 666, wrongLength);
    expectError([&] { converter.StringToDate(QStringLiteral("15 July 2010")); }, 666, wrongLength);
    expectError([&] { converter.StringToDate(QStringLiteral("32 Jul 2010")); }, AppError::TypeMismatch,
                QStringLiteral("Type mismatch"));

    EXPECT_EQ(converter.DateToString(ModMain::NullDate), "");
    EXPECT_EQ(converter.DateToString(ModMain::NullDate + 0.5), "01 Jan 1900");
    EXPECT_EQ(converter.DateToString(day(2010, 3, 5)), "05 Mar 2010");
    // Day 0 is 30 Dec 1899.
    EXPECT_EQ(converter.DateToString(0), "30 Dec 1899");

    Cashflow cashflow;
    cashflow.setStartDate(day(2010, 3, 5));
    cashflow.setAmount(150);
    // An insert text is the quoted stored date, a comma, then the amount.
    EXPECT_EQ(cashflow.GetInsertString(), "'05 Mar 2010',150");
}

TEST(TextConverterTest, StoredTextsIgnoreTheLocaleWhileShownNumbersFollowIt)
{
    // Under German settings stored dates keep English month names and amounts keep a decimal
    // point, while DisplayNumber and ReadDouble use the locale's comma.
    const LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    const TextConverter converter;
    EXPECT_EQ(converter.DateToString(day(2010, 5, 3)), "03 May 2010");
    EXPECT_EQ(converter.DateToString(day(2010, 10, 3)), "03 Oct 2010");
    EXPECT_EQ(converter.StringToDate(QStringLiteral("03 Dec 2010")), day(2010, 12, 3));
    EXPECT_EQ(TextConverter::AmountText(150.5), "150.5");
    // An amount text keeps 15 significant digits, and a whole number is written without a decimal
    // part or exponent.
    EXPECT_EQ(TextConverter::AmountText(100.0 / 3), "33.3333333333333");
    EXPECT_EQ(TextConverter::AmountText(1234567), "1234567");
    EXPECT_EQ(ModMain::DisplayNumber(1234567.5), "1234567,5");
    EXPECT_EQ(ModMain::ReadDouble(QStringLiteral("150,5")), 150.5);
}

TEST(TextChecks, WhatTheBoxesAccept)
{
    const LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case {
        const char* text;
        bool date, real, integer, whole32;
    };
    // Each row gives the text, then whether IsDateText, IsDoubleText, IsIntegerText and IsLongText
    // accept it under US English settings. A date in slashes passes as a date, while an impossible
    // day and years past 9999 or below 1 do not. NaN, infinity and a value beyond double range are
    // not numbers. 40000 is too large for the integer check but not for the long one, whose limit
    // is 2147483647.
    const Case cases[] = {
        {"", true, false, false, false},
        {"15 Jul 2010", true, false, false, false},
        {"15/07/2010", true, false, false, false},
        {"30 Feb 2010", false, false, false, false},
        {"2.5", false, true, false, false},
        {"-3", false, true, true, true},
        {"40000", false, true, false, true},
        {"2147483647", false, true, false, true},
        {"2147483648", false, true, false, false},
        {"abc", false, false, false, false},
        {"NaN", false, false, false, false},
        {"inf", false, false, false, false},
        {"1e400", false, false, false, false},
        {"01 Jan 10000", false, false, false, false},
        {"01 Jan -050", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(ModMain::IsDateText(text), c.date);
        EXPECT_EQ(ModMain::IsDoubleText(text), c.real);
        EXPECT_EQ(ModMain::IsIntegerText(text), c.integer);
        EXPECT_EQ(ModMain::IsLongText(text), c.whole32);
    }
    // A date in numbers reads in the digits of any script as in Latin digits.
    EXPECT_EQ(TextConverter::StoredDateText(ModMain::ParseDate(QStringLiteral("١٥/٠٧/٢٠١٠"))), "15 Jul 2010");
    EXPECT_TRUE(ModMain::IsDateText(QStringLiteral("١٥/٧/٢٠١٠")));
    // ReadInteger refuses a fraction as TypeMismatch and 40000 as Overflow, while ReadLong takes
    // 40000 and refuses one below its lowest value.
    expectError([] { ModMain::ReadInteger(QStringLiteral("2.5")); }, AppError::TypeMismatch, QStringLiteral("Type mismatch"));
    expectError([] { ModMain::ReadInteger(QStringLiteral("40000")); }, AppError::Overflow, QStringLiteral("Overflow"));
    EXPECT_EQ(ModMain::ReadLong(QStringLiteral("40000")), 40000);
    expectError([] { ModMain::ReadLong(QStringLiteral("-2147483649")); }, AppError::Overflow, QStringLiteral("Overflow"));
}

}
