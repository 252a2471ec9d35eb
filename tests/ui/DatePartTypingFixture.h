#pragma once

#include "DatePicker.h"
#include "KeyStrokes.h"
#include "WindowFixture.h"

#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QLocale>
#include <QStringList>

enum class FocusEnds { InTheBox, AfterIt, BeforeIt };

inline const QLocale C = QLocale::c();
inline const QLocale British(QLocale::English, QLocale::UnitedKingdom);
inline const QLocale American(QLocale::English, QLocale::UnitedStates);
inline const QLocale German(QLocale::German, QLocale::Germany);
inline const QLocale Arabic(QLocale::Arabic);
inline const QString AppointmentFormat = QStringLiteral("dd MMM yyyy");

// A date box of a locale and format, showing a date, typed into as the steps say.
struct DateCase {
    QLocale locale;
    QString format; // the locale's own when empty
    QDate shown;
    QStringList steps;
    QDate typed;
    FocusEnds ends;
    Qt::LayoutDirection direction = Qt::LeftToRight;
};

// A picker between the window's box before it and one after it, entered with Tab from the box
// before as the user enters it.
class DatePartTypingFixture : public WindowFixture {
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

    void typeDate(const DateCase& c)
    {
        SCOPED_TRACE((c.locale.name() + ' ' + c.format + ' ' + c.shown.toString(Qt::ISODate) + ' '
                      + c.steps.join('|') + (c.direction == Qt::RightToLeft ? " right to left" : ""))
                         .toStdString());
        auto* picker = placePicker<QDateEdit>();
        picker->setLocale(c.locale);
        DatePicker::SetUp(picker, c.format);
        // The language layout turns a window's boxes once they are made.
        picker->setLayoutDirection(c.direction);
        picker->setDate(c.shown);
        typeInto(picker, c.steps, c.ends);
        EXPECT_EQ(picker->date().toString(Qt::ISODate), c.typed.toString(Qt::ISODate));
        takeAway(picker);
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
