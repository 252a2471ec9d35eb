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
    QString latin = NumberText::LatinDigits(text);
    latin.replace(QChar(0x066B), locale.decimalPoint());
    latin.replace(QChar(0x066C), locale.groupSeparator());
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

QString LatinDigits(const QString& text)
{
    QString latin;
    latin.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        // Some scripts' digits lie beyond the first plane and take two characters of the text.
        const bool pair = at + 1 < text.size() && text.at(at).isHighSurrogate() && text.at(at + 1).isLowSurrogate();
        const char32_t code = pair ? QChar::surrogateToUcs4(text.at(at), text.at(at + 1)) : text.at(at).unicode();
        if (QChar::isDigit(code))
            latin += QLatin1Char(static_cast<char>('0' + QChar::digitValue(code)));
        else
            latin += text.mid(at, pair ? 2 : 1);
        at += pair ? 1 : 0;
    }
    return latin;
}

}
