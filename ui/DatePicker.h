#pragma once

#include <QLocale>
#include <QRect>
#include <QString>

class QDateEdit;
class QDateTimeEdit;
class QWidget;

// Every date and time picker of the program: the locale's short date format with a four-digit year,
// so that a typed year is never taken for another century, one range of days for all, and the same
// typing of a value part by part.
namespace DatePicker {

// The locale's short date format with its year, however short, widened to four digits.
QString DisplayFormat(const QLocale& locale = QLocale());
// Gives the picker the display format (the locale's when none is given), the range, its calendar
// and the typing part by part.
void SetUp(QDateEdit* picker, const QString& format = QString());
// Gives a picker of times its display format and the typing part by part.
void SetUpTime(QDateTimeEdit* picker, const QString& format);
// Takes what is typed into the date and time boxes of the window, as leaving them does: for a
// window about to read its boxes on a command that did not come from it (another record opened
// in it from a list).
void FinishTyping(QWidget* window);
// Where the picker's calendar button stands, in the picker's own coordinates.
QRect CalendarButton(const QDateTimeEdit& picker);
// Gives the picker a calendar that names months and weekdays in the interface language and reads
// in the picker's own direction; the picker's display format must show a date.
void SetUpCalendar(QDateTimeEdit* picker);

}
