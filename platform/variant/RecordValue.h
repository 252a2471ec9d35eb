#pragma once

#include "Variant.h"

#include <QDate>
#include <QString>
#include <optional>

// The values a record of the program can hold, checked by every record's save road before anything
// is written: a value outside them is refused with a message for the user (666) naming it by the
// caption the user knows it by, never stored changed or left to fail later.
namespace RecordValue {

// The days the program's date boxes take, and so the days a record holds: 1 January 100 to
// 31 December 9999.
QDate FirstDate();
QDate LastDate();
// True when the day number, time of day included, falls on a day from FirstDate to LastDate;
// never for NaN or an infinity.
bool IsDate(double dayNumber);
// Raises 666 from the source when the day number is no such day; the message names the value by
// the caption, the words of the box that edits it in the interface language.
void CheckDate(double dayNumber, const QString& caption, const QString& source);
// The same for a value given as a date; an empty or Null value is no date given and passes.
void CheckDate(const Variant& value, const QString& caption, const QString& source);

// The whole number from -32768 to 32767 that the text stands for, in the user's or the plain
// form, blanks around it ignored; nothing for any other text (a fraction, a number out of range,
// the empty text).
std::optional<qint16> ShortWholeNumber(const QString& text);

}
