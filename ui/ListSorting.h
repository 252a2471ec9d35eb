#pragma once

#include "Variant.h"

#include <QString>
#include <Qt>
#include <vector>

// How the program's report lists order their rows: a column's kind says whether its cells compare
// as numbers, dates, times of day or texts; numbers and dates compare by value, texts without
// regard to case. The record models sort by it and the lists show dates by it.
namespace ListSorting {

enum class Kind { Text, Int, DateTime, Time };

// The kind a column's tag names ("Text", "Int", "DateTime", "Time"); anything else is a text.
Kind KindNamed(const QString& tag);

// What a row is ordered by in one column: a number for the typed kinds, else the text.
struct Key {
    qint64 number = 0;
    QString text;
};

// The key of a cell from its raw value (a typed cell's number or day number, a text cell's text);
// raises a type mismatch when a typed cell's value is no number.
Key KeyOf(Kind kind, const Variant& raw);
// The positions of the keys in the order asked for; equal keys keep their order.
std::vector<int> Order(Kind kind, const std::vector<Key>& keys, Qt::SortOrder order);
// The text a typed cell shows for its raw value; a date 0 shows nothing.
QString DisplayText(Kind kind, const Variant& raw);
// A date in the user's locale's short format with a four-digit year; empty for day 0.
QString DateText(double date);

}
