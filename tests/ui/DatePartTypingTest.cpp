#include "DatePicker.h"
#include "KeyStrokes.h"
#include "WindowFixture.h"

#include <QDateEdit>
#include <QDateTimeEdit>

namespace {

using KeyStrokes::ShiftTab;
using KeyStrokes::Tab;

enum class FocusEnds { InTheBox, AfterIt, BeforeIt };

const QLocale C = QLocale::c();
const QLocale British(QLocale::English, QLocale::UnitedKingdom);
const QLocale American(QLocale::English, QLocale::UnitedStates);
const QLocale German(QLocale::German, QLocale::Germany);
const QLocale Arabic(QLocale::Arabic);
const QString AppointmentFormat = QStringLiteral("dd MMM yyyy");

// A picker between the window's box before it and one after it, entered with Tab from the box
// before as the user enters it.
class DatePartTypingTest : public WindowFixture {
protected:
    template <class Picker>
    Picker* placePicker()
    {
        auto* picker = place(new Picker(&window));
        after = place(new QLineEdit(&window));
        return picker;
    }

    void typeInto(QWidget* picker, const QStringList& steps, FocusEnds ends)
    {
        QTest::keyClick(elsewhere, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), picker);
        KeyStrokes::Press(steps);
        const QWidget* expected = ends == FocusEnds::InTheBox ? picker : ends == FocusEnds::AfterIt ? after : elsewhere;
        EXPECT_EQ(QApplication::focusWidget(), expected);
        EXPECT_EQ(after->text(), QString()) << "nothing typed for the picker reaches the box after it";
        EXPECT_EQ(elsewhere->text(), QString()) << "nothing typed for the picker reaches the box before it";
    }

    // Takes the picker and the box after it away, for the next case to place its own.
    void takeAway(QWidget* picker)
    {
        delete picker;
        delete after;
        elsewhere->setFocus(Qt::OtherFocusReason);
    }

    QLineEdit* after = nullptr;
};

}

TEST_F(DatePartTypingTest, ADateTypedPartByPartIsThatDate)
{
    const struct {
        QLocale locale;
        QString format; // the locale's own when empty
        QStringList steps;
        QDate typed;
        FocusEnds ends;
        Qt::LayoutDirection direction = Qt::LeftToRight;
    } cases[] = {
        // The box moves on by itself after a whole day: the Tab after it must not skip the month.
        {C, "", {"14", Tab, "Mar", Tab, "2027"}, QDate(2027, 3, 14), FocusEnds::InTheBox},
        {C, "", {"14", Tab, "March", Tab, "2027"}, QDate(2027, 3, 14), FocusEnds::InTheBox},
        {C, "", {"14", Tab, "3", Tab, "2027"}, QDate(2027, 3, 14), FocusEnds::InTheBox},
        {C, "", {"14", Tab, "12", Tab, "2027", Tab}, QDate(2027, 12, 14), FocusEnds::AfterIt},
        {C, "", {"1", Tab, "1", Tab, "2027"}, QDate(2027, 1, 1), FocusEnds::InTheBox},
        {C, "", {"31", Tab, "2", Tab, "2027"}, QDate(2027, 2, 28), FocusEnds::InTheBox},
        // The separator instead of Tab.
        {C, "", {"14 Mar 2027"}, QDate(2027, 3, 14), FocusEnds::InTheBox},
        {C, "", {"14 3 2027"}, QDate(2027, 3, 14), FocusEnds::InTheBox},
        {British, "", {"4/3/2027"}, QDate(2027, 3, 4), FocusEnds::InTheBox},
        {American, "", {"3/14/2027"}, QDate(2027, 3, 14), FocusEnds::InTheBox},
        {German, "", {"4.3.2027", Tab}, QDate(2027, 3, 4), FocusEnds::AfterIt},
        // Each part typed whole, and the box moving on by itself.
        {C, "", {"14Mar2027"}, QDate(2027, 3, 14), FocusEnds::InTheBox},
        {C, "", {"1432027"}, QDate(2027, 3, 14), FocusEnds::InTheBox},
        {British, "", {"14032027", Tab}, QDate(2027, 3, 14), FocusEnds::AfterIt},
        {British, "", {"14", Tab, "03", Tab, "2027", Tab}, QDate(2027, 3, 14), FocusEnds::AfterIt},
        // The digits of the Arabic script and the Latin ones, the month by its Arabic name.
        {Arabic, "", {"١٤", Tab, "٣", Tab, "٢٠٢٧", Tab}, QDate(2027, 3, 14), FocusEnds::AfterIt},
        {Arabic, "", {"١٤/٣/٢٠٢٧"}, QDate(2027, 3, 14), FocusEnds::InTheBox},
        {Arabic, "", {"14", Tab, "3", Tab, "2027"}, QDate(2027, 3, 14), FocusEnds::InTheBox},
        {Arabic, AppointmentFormat, {"١٤", Tab, "مارس", Tab, "٢٠٢٧", Tab}, QDate(2027, 3, 14), FocusEnds::AfterIt},
        {Arabic, AppointmentFormat, {"١٤", Tab, "١٢", Tab, "٢٠٢٧"}, QDate(2027, 12, 14), FocusEnds::InTheBox},
        {Arabic, AppointmentFormat, {"14", Tab, "3", Tab, "2027"}, QDate(2027, 3, 14), FocusEnds::InTheBox},
        {British, AppointmentFormat, {"14 Mar 2027", Tab}, QDate(2027, 3, 14), FocusEnds::AfterIt},
        // Shift+Tab goes back a part, and leaves the box from its first.
        {C, "", {Tab, Tab, "2027", ShiftTab, ShiftTab, ShiftTab}, QDate(2027, 6, 20), FocusEnds::BeforeIt},
        {C, "", {"4", ShiftTab, "2", ShiftTab}, QDate(2024, 6, 2), FocusEnds::BeforeIt},
        // A right-to-left box, as the Arabic interface turns every box, takes the date in the same
        // order, from its start, and is entered backwards at its end.
        {C, "", {"14", Tab, "Mar", Tab, "2027", Tab}, QDate(2027, 3, 14), FocusEnds::AfterIt, Qt::RightToLeft},
        {C, "", {"1 3 2027", Tab}, QDate(2027, 3, 1), FocusEnds::AfterIt, Qt::RightToLeft},
        {Arabic, "", {"١٤", Tab, "٣", Tab, "٢٠٢٧", Tab}, QDate(2027, 3, 14), FocusEnds::AfterIt, Qt::RightToLeft},
        {Arabic, "", {"١/٣/٢٠٢٧"}, QDate(2027, 3, 1), FocusEnds::InTheBox, Qt::RightToLeft},
        {Arabic, AppointmentFormat, {"1", Tab, "مارس", Tab, "2027"}, QDate(2027, 3, 1), FocusEnds::InTheBox,
         Qt::RightToLeft},
        {Arabic, "", {Tab, Tab, Tab, ShiftTab, "٢٠٢٧", ShiftTab, ShiftTab, "٢", ShiftTab}, QDate(2027, 6, 2),
         FocusEnds::BeforeIt, Qt::RightToLeft},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.locale.name() + ' ' + c.format + ' ' + c.steps.join('|')).toStdString());
        auto* picker = placePicker<QDateEdit>();
        picker->setLocale(c.locale);
        DatePicker::SetUp(picker, c.format);
        // The language layout turns a window's boxes once they are made.
        picker->setLayoutDirection(c.direction);
        picker->setDate(QDate(2024, 6, 20));
        typeInto(picker, c.steps, c.ends);
        EXPECT_EQ(picker->date().toString(Qt::ISODate), c.typed.toString(Qt::ISODate));
        takeAway(picker);
    }
}

TEST_F(DatePartTypingTest, ATimeTypedPartByPartIsThatTime)
{
    const struct {
        QString format;
        QStringList steps;
        QTime typed;
        FocusEnds ends;
        Qt::LayoutDirection direction = Qt::LeftToRight;
    } cases[] = {
        {"HH:mm", {"19", Tab, "30", Tab}, QTime(19, 30), FocusEnds::AfterIt},
        {"HH:mm", {"19:30", Tab}, QTime(19, 30), FocusEnds::AfterIt},
        {"HH:mm", {"1930", Tab}, QTime(19, 30), FocusEnds::AfterIt},
        {"HH:mm", {"1", Tab, "5", Tab}, QTime(1, 5), FocusEnds::AfterIt},
        {"HH:mm:ss", {"19", Tab, "30", Tab, "15"}, QTime(19, 30, 15), FocusEnds::InTheBox},
        {"h:mm AP", {"6", Tab, "30", Tab, "PM", Tab}, QTime(18, 30), FocusEnds::AfterIt},
        {"h:mm AP", {"6:30 PM", Tab}, QTime(18, 30), FocusEnds::AfterIt},
        {"HH:mm", {Tab, "45", ShiftTab, ShiftTab}, QTime(8, 45), FocusEnds::BeforeIt},
        {"HH:mm", {"19", Tab, "30", Tab}, QTime(19, 30), FocusEnds::AfterIt, Qt::RightToLeft},
        {"h:mm AP", {"6", Tab, "30", Tab, "PM", Tab}, QTime(18, 30), FocusEnds::AfterIt, Qt::RightToLeft},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.format + ' ' + c.steps.join('|')).toStdString());
        auto* picker = placePicker<QDateTimeEdit>();
        picker->setLocale(American);
        DatePicker::SetUpTime(picker, c.format);
        picker->setLayoutDirection(c.direction);
        picker->setTime(QTime(8, 0));
        typeInto(picker, c.steps, c.ends);
        EXPECT_EQ(picker->time().toString(Qt::ISODate), c.typed.toString(Qt::ISODate));
        takeAway(picker);
    }
}
