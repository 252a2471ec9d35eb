/*
 * Unit tests of the Teacher record's own value handling, with no database involved. They cover a
 * new record's defaults, how empty values reset members and how texts become amounts and dates
 * under the default locale. ScopedLocale sets QLocale's default for one case, so the parsing and
 * formatting follow that region. StaffNumbers' amount text and parsing are checked to round-trip.
 */
#include "AppError.h"
#include "DayNumber.h"
#include "StaffNumbers.h"
#include "Teacher.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

class ScopedLocale {
public:
    explicit ScopedLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    // Ending the scope sets the default back to the C locale.
    ~ScopedLocale() { QLocale::setDefault(QLocale::c()); }
};

TEST(TeacherRecordTest, ANewRecordHoldsEmptyTextsDayZeroAndZeros)
{
    const Teacher record;
    EXPECT_EQ(record.id(), 0);
    EXPECT_EQ(record.FirstName(), QString());
    EXPECT_EQ(record.ContractStart(), 0.0);
    EXPECT_FALSE(record.WpRequired());
    // Members held as Variants keep a fixed kind even when empty, and the salary date reads as day
    // 0.
    EXPECT_EQ(record.EmName().kind(), Variant::Kind::Text);
    EXPECT_EQ(record.SalaryDate().kind(), Variant::Kind::Date);
    EXPECT_EQ(record.SalaryDate().toDate(), 0.0);
    EXPECT_EQ(record.BasicSalary().kind(), Variant::Kind::Double);
    EXPECT_EQ(record.tflag().kind(), Variant::Kind::Integer);
}

TEST(TeacherRecordTest, EmptyValuesBecomeTheHeldTypesDefault)
{
    Teacher record;
    record.setJobTitle(QStringLiteral("Head"));
    record.setBonus(5.0);
    record.setSalaryDate(Variant::FromDate(45000));
    record.settflag(2);
    // Both an empty Variant and Variant::Null() put a member back to the default of the type it
    // holds, whatever it held before.
    record.setJobTitle(Variant());
    record.setBonus(Variant::Null());
    record.setSalaryDate(Variant());
    record.settflag(Variant());
    EXPECT_EQ(record.JobTitle().toText(), QString());
    EXPECT_EQ(record.Bonus().toDouble(), 0.0);
    EXPECT_EQ(record.SalaryDate().toDate(), 0.0);
    EXPECT_EQ(record.tflag().toInt(), 0);
}

struct AmountCase {
    const char* locale;
    const char* text;
    bool valid;
    double amount;
};

TEST(TeacherRecordTest, AmountTextsFollowTheRegionalDecimalMarkAndRefuseGrouping)
{
    // en_US uses a dot as the decimal mark, while de_DE and fr_FR use a comma. The other mark is a
    // grouping sign and is refused, as in "1,250" or "1.250". Spaces around the number are
    // accepted, and empty text is refused.
    const AmountCase cases[] = {
        {"en_US", "12.50", true, 12.5},  {"en_US", "12,50", false, 0},    {"en_US", "1,250", false, 0},
        {"en_US", " 7 ", true, 7},       {"en_US", "12a", false, 0},      {"en_US", "", false, 0},
        {"de_DE", "12,50", true, 12.5},  {"de_DE", "12.50", false, 0},    {"de_DE", "1.250", false, 0},
        {"fr_FR", "0,75", true, 0.75},
    };
    for (const AmountCase& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.text);
        const ScopedLocale locale{QLocale(QLatin1String(c.locale))};
        Teacher record;
        // Tax is first set to 3, so a refused text can be shown to leave the old value in place.
        record.setTax(3.0);
        if (c.valid) {
            record.setTax(QString::fromLatin1(c.text));
            EXPECT_EQ(record.Tax().toDouble(), c.amount);
        } else {
            try {
                record.setTax(QString::fromLatin1(c.text));
                ADD_FAILURE() << "accepted";
            } catch (const AppError& error) {
                // Amount text that cannot be read raises TypeMismatch.
                EXPECT_EQ(error.number(), AppError::TypeMismatch);
            }
            EXPECT_EQ(record.Tax().toDouble(), 3.0) << "the member must keep its value";
        }
    }
}

TEST(TeacherRecordTest, AmountsShowInTheRegionalFormWithoutGroupingAndReadBackEqual)
{
    for (const char* name : {"en_US", "de_DE"}) {
        SCOPED_TRACE(name);
        const ScopedLocale locale{QLocale(QLatin1String(name))};
        const QString decimal = QLocale().decimalPoint();
        // 1234567.25 shows with no group separators and the locale's decimal mark, for example
        // "1234567,25" under de_DE. Zero shows as a bare "0", while ZeroText gives two decimals.
        EXPECT_EQ(StaffNumbers::AmountText(1234567.25), QStringLiteral("1234567") + decimal + QStringLiteral("25"));
        EXPECT_EQ(StaffNumbers::AmountText(0), QStringLiteral("0"));
        EXPECT_EQ(StaffNumbers::ZeroText(), QStringLiteral("0") + decimal + QStringLiteral("00"));
        // Each amount shown as text must parse back to the same double under the same locale.
        for (double amount : {0.1, 1234567.25, 99999999.99})
            EXPECT_EQ(StaffNumbers::ParseAmount(StaffNumbers::AmountText(amount), QString()), amount);
    }
}

TEST(TeacherRecordTest, DatesFromTextAreRegionalOrIsoAndOthersAreRefused)
{
    const ScopedLocale locale{QLocale(QStringLiteral("en_GB"))};
    Teacher record;
    // Under en_GB, "15/03/2024" reads as day 15 of March; the ISO form is accepted too.
    record.setSalaryDate(QStringLiteral("15/03/2024"));
    EXPECT_EQ(record.SalaryDate().toDate(), DayNumber::FromDate(QDate(2024, 3, 15)));
    record.setSalaryDate(QStringLiteral("2023-01-15"));
    EXPECT_EQ(record.SalaryDate().toDate(), DayNumber::FromDate(QDate(2023, 1, 15)));
    // A refused text raises AppError and leaves the earlier date in place.
    EXPECT_THROW(record.setSalaryDate(QStringLiteral("soon")), AppError);
    EXPECT_EQ(record.SalaryDate().toDate(), DayNumber::FromDate(QDate(2023, 1, 15)));
}

}
