#pragma once

#include <QLocale>
#include <QString>
#include <optional>

// Numbers as people type them. Only finite numbers count: "NaN", "inf" and values beyond the
// range of a double convert to nothing, because they can be neither stored nor read back.
namespace NumberText {

// The number the text stands for in the locale's form, in the digits of any script, blanks around it
// ignored; nothing for any other text, the empty text included.
std::optional<double> Read(const QLocale& locale, const QString& text);

// The text with every digit of any script as the Latin digit it stands for; every other character
// as it is.
QString LatinDigits(const QString& text);

}
