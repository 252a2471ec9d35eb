/*
 * Checks the date picker helpers against QDateEdit. DisplayFormat must turn a locale's short date
 * format into one with a four-digit year, keeping the locale's order and separators. SetUp must
 * give a picker with a calendar popup that shows and takes the whole year. A picker showing 30
 * December 1899 must take a typed day or month in that section alone. The calendar must follow the
 * language in Settings while the box keeps the default locale's format. Each case sets the default
 * locale through a ScopedDefaultLocale held for that case.
 */
#include "DatePicker.h"
#include "Settings.h"
#include "WindowFixture.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QTest>

namespace {

class DatePickerTest : public WindowFixture {};

}

TEST_F(DatePickerTest, TheShortFormatKeepsItsOrderAndSeparatorsWithAFourDigitYear)
{
    const struct {
        QLocale::Language language;
        QLocale::Territory territory;
        QString format;
    } cases[] = {
        {QLocale::English, QLocale::UnitedStates, "M/d/yyyy"},
        {QLocale::German, QLocale::Germany, "dd.MM.yyyy"},
        {QLocale::English, QLocale::UnitedKingdom, "dd/MM/yyyy"},
        {QLocale::Japanese, QLocale::Japan, "yyyy/MM/dd"},
    };
    for (const auto& c : cases) {
        const QLocale locale(c.language, c.territory);
        // The trace tags any failure with the locale's name, such as de_DE, so a failing row of
        // the table can be told apart.
        SCOPED_TRACE(locale.name().toStdString());
        EXPECT_EQ(DatePicker::DisplayFormat(locale), c.format);
    }
}

TEST_F(DatePickerTest, APickerShowsAndTakesTheWholeYear)
{
    // Under M/d/yyyy, 4 May 1998 shows unpadded as 5/4/1998: the month comes first, then the day.
    const ScopedDefaultLocale american(QLocale(QLocale::English, QLocale::UnitedStates));
    QDateEdit picker;
    DatePicker::SetUp(&picker);
    EXPECT_TRUE(picker.calendarPopup());
    picker.setDate(QDate(1998, 5, 4));
    EXPECT_EQ(picker.text(), "5/4/1998");

    picker.setDate(QDate(2000, 7, 9));
    picker.setFocus();
    // With the year section selected, the four typed digits replace 2000 as a whole, giving 1998.
    // Month 7 and day 9 stay as they were.
    picker.setSelectedSection(QDateTimeEdit::YearSection);
    QTest::keyClicks(&picker, "1998");
    EXPECT_EQ(picker.date(), QDate(1998, 7, 9));
}

// Each case starts from 30 December 1899 and types into one section only. Day 15 gives 15 December
// 1899. In the Japanese yyyy/MM/dd format, month 01 gives 30 January 1899. Only the last case
// passes a format of its own, one that names the month.
TEST_F(DatePickerTest, APickerShowingTheEmptyDateTakesATypedDayOrMonthInEveryFormat)
{
    const struct {
        QLocale locale;
        QString format;
        QDateTimeEdit::Section section;
        const char* typed;
        QDate taken;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "", QDateTimeEdit::DaySection, "15", QDate(1899, 12, 15)},
        {QLocale(QLocale::German, QLocale::Germany), "", QDateTimeEdit::DaySection, "05", QDate(1899, 12, 5)},
        {QLocale(QLocale::Japanese, QLocale::Japan), "", QDateTimeEdit::MonthSection, "01", QDate(1899, 1, 30)},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "dd MMM yyyy", QDateTimeEdit::DaySection, "01",
         QDate(1899, 12, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString() + " " + c.format.toStdString());
        const ScopedDefaultLocale locale(c.locale);
        QDateEdit picker;
        DatePicker::SetUp(&picker, c.format);
        picker.setDate(QDate(1899, 12, 30));
        picker.setFocus();
        picker.setSelectedSection(c.section);
        QTest::keyClicks(&picker, c.typed);
        // Return ends the typing, so the date is read only after the picker has taken the whole
        // entry.
        QTest::keyClick(&picker, Qt::Key_Return);
        EXPECT_EQ(picker.date(), c.taken);
    }
}

// The calendar names months and weekdays in the interface language, while the box keeps the
// system's date format.
TEST_F(DatePickerTest, TheCalendarSpeaksTheInterfaceLanguageAndTheBoxTheSystemsFormat)
{
    // The British default locale fixes the box's dd/MM/yyyy, so 4 May 1998 reads 04/05/1998
    // whichever language the calendar uses.
    const ScopedDefaultLocale british(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const struct {
        const char* language;
        QLocale calendar;
    } cases[] = {
        {"English", QLocale(QLocale::English, QLocale::UnitedKingdom)},
        {"Arabic", QLocale(QLocale::Arabic)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The language is set through the Settings singleton before the picker is made. The Arabic
        // case expects the calendar's locale to be QLocale(QLocale::Arabic), while the English
        // case keeps en_GB.
        Settings::instance().setLanguageUsed(QLatin1String(c.language));
        QDateEdit picker;
        DatePicker::SetUp(&picker);
        picker.setDate(QDate(1998, 5, 4));
        // ASSERT ends the case before a null calendar could be dereferenced on the next line.
        ASSERT_NE(picker.calendarWidget(), nullptr);
        EXPECT_EQ(picker.calendarWidget()->locale(), c.calendar);
        EXPECT_EQ(picker.text(), "04/05/1998");
    }
}
