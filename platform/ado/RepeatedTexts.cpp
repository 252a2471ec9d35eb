#include "RepeatedTexts.h"

namespace ado {

namespace {

// Past this many different texts a column is taken for one of mostly different values.
constexpr qsizetype MostTextsKept = 1024;
// Longer texts are seldom repeated and cost more to compare.
constexpr int LongestPooledText = 128;

}

RepeatedTexts::RepeatedTexts(int columns) : m_columns(static_cast<std::size_t>(columns)) {}

QString RepeatedTexts::Text(int column, const char* utf8, int size)
{
    Column& texts = m_columns[static_cast<std::size_t>(column)];
    if (!texts.pooled || size == 0 || size > LongestPooledText)
        return QString::fromUtf8(utf8, size);
    const auto found = texts.seen.constFind(QByteArray::fromRawData(utf8, size));
    if (found != texts.seen.cend())
        return *found;
    QString text = QString::fromUtf8(utf8, size);
    if (texts.seen.size() >= MostTextsKept) {
        texts.pooled = false;
        texts.seen = {};
        return text;
    }
    texts.seen.insert(QByteArray(utf8, size), text);
    return text;
}

}
