#include "NumberText.h"

#include <cmath>

namespace {

std::optional<double> ReadAsIs(const QLocale& locale, const QString& text)
{
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The digits of every script as the Latin ones, and the Arabic decimal and group separators as
// the locale's own: a keyboard of another script than the locale's types them.
QString InLatinDigits(const QLocale& locale, const QString& text)
{
    QString latin;
    for (const QChar character : text) {
        if (character.isDigit())
            latin += QChar(u'0' + character.digitValue());
        else if (character == QChar(0x066B))
            latin += locale.decimalPoint();
        else if (character == QChar(0x066C))
            latin += locale.groupSeparator();
        else
            latin += character;
    }
    return latin;
}

}

namespace NumberText {

std::optional<double> Read(const QLocale& locale, const QString& text)
{
    const QString trimmed = text.trimmed();
    if (const std::optional<double> value = ReadAsIs(locale, trimmed))
        return value;
    return ReadAsIs(locale, InLatinDigits(locale, trimmed));
}

}
