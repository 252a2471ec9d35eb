/*
 * Records where Qt's layout draws each character of a paragraph, so tests can check that
 * right-to-left and mixed text reads in order. The constructor stores each drawn character's line
 * and glyph left edge. It then groups the characters by line, sorted by that edge. ReadingFault
 * compares pairs on one line against a reading direction. PathFault compares a path's characters
 * with the order each name would take if laid out alone from the left. Both checks locate their
 * text through find, which skips format marks.
 */
#include "DrawnParagraph.h"

#include <QGlyphRun>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <set>

namespace {

// Format characters (Unicode category Cf), such as direction marks, draw no glyph and are skipped
// when matching text.
bool isMark(QChar character)
{
    return character.category() == QChar::Other_Format;
}

}

DrawnParagraph::DrawnParagraph(const QTextBlock& paragraph)
    : m_text(paragraph.text()), m_font(paragraph.layout()->font()), m_drawn(drawn(*paragraph.layout(), m_text))
{
    // m_drawn is keyed by position, so each line's list starts in text order; stable_sort keeps
    // that order among glyphs that share a left edge.
    for (const auto& [at, drawn] : m_drawn)
        m_lines[drawn.line].push_back(at);
    for (auto& [line, characters] : m_lines) {
        std::stable_sort(characters.begin(), characters.end(), [this](qsizetype one, qsizetype other) {
            return m_drawn.at(one).left < m_drawn.at(other).left;
        });
    }
}

std::string DrawnParagraph::ReadingFault(Qt::LayoutDirection direction, const QStringList& paths) const
{
    // Spaces inside a path do not split words, so each path counts as one word.
    std::vector<qsizetype> spaces;
    for (qsizetype at = 0; at < m_text.size(); ++at) {
        const bool inPath = std::any_of(paths.begin(), paths.end(), [&](const QString& path) {
            const auto [from, to] = find(path);
            return at >= from && at < to;
        });
        if (m_text.at(at) == QLatin1Char(' ') && !inPath)
            spaces.push_back(at);
    }
    // With no spaces, firstWordEnd is -1 and lastWordStart is 0, so neither word condition below
    // can fire and only the sentence end is checked.
    const qsizetype firstWordEnd = spaces.empty() ? -1 : spaces.front();
    const qsizetype lastWordStart = spaces.empty() ? 0 : spaces.back() + 1;
    // Trailing marks are skipped to reach the last real character. If that is not . ? ! or the
    // Arabic question mark, sentenceEnd moves past the text and matches no character.
    qsizetype sentenceEnd = m_text.size() - 1;
    while (sentenceEnd >= 0 && isMark(m_text.at(sentenceEnd)))
        --sentenceEnd;
    if (sentenceEnd < 0 || !QStringLiteral(".?!\u061F").contains(m_text.at(sentenceEnd)))
        sentenceEnd = m_text.size();
    // Each same-line pair where at is not read before other is a fault in three cases: at lies in
    // the first word and other does not, other lies in the last word and at does not, or other is
    // the sentence-end mark.
    for (const auto& [at, drawn] : m_drawn) {
        for (const auto& [other, seen] : m_drawn) {
            if (other == at || seen.line != drawn.line || readBefore(drawn, seen, direction))
                continue;
            if ((at < firstWordEnd && other >= firstWordEnd) || (other >= lastWordStart && at < lastWordStart)
                || other == sentenceEnd)
                return QStringLiteral("'%1' is not read before '%2'")
                    .arg(m_text.at(at), m_text.at(other))
                    .toStdString();
        }
    }
    return {};
}

std::string DrawnParagraph::PathFault(const QString& path) const
{
    const auto [from, to] = find(path);
    if (from < 0)
        return "the path is not in the paragraph";
    const auto inPath = [from = from, to = to](qsizetype at) { return at >= from && at < to; };
    bool written = true;
    // On each line, the path's characters must run, from where the first of them stands, exactly
    // in writtenOrder of their text-order list. The size check keeps std::equal from reading past
    // the line's end.
    for (const auto& [line, characters] : m_lines) {
        std::vector<qsizetype> ofPath;
        std::copy_if(characters.begin(), characters.end(), std::back_inserter(ofPath), inPath);
        std::sort(ofPath.begin(), ofPath.end());
        const auto first = std::find_if(characters.begin(), characters.end(), inPath);
        const std::vector<qsizetype> expected = writtenOrder(ofPath);
        written = written && static_cast<std::size_t>(characters.end() - first) >= expected.size()
                  && std::equal(expected.begin(), expected.end(), first);
    }
    // Each name between separators, or between a separator and a path end, must lie on at most one
    // line. The loop runs up to and including `to` so that the last name is closed too.
    std::set<int> nameLines;
    for (qsizetype at = from; at <= to; ++at) {
        if (at == to || QStringLiteral("/\\").contains(m_text.at(at))) {
            written = written && nameLines.size() <= 1;
            nameLines.clear();
        } else if (m_drawn.count(at) > 0) {
            nameLines.insert(m_drawn.at(at).line);
        }
    }
    // A quote just before or just after the path must stand right beside one of the path's
    // characters on its line, on either side.
    for (const qsizetype quote : {from - 1, to}) {
        if (quote < 0 || quote >= m_text.size() || m_text.at(quote) != QLatin1Char('\''))
            continue;
        const std::vector<qsizetype>& characters = m_lines.at(m_drawn.at(quote).line);
        const auto place = std::find(characters.begin(), characters.end(), quote);
        written = written && ((place != characters.begin() && inPath(*(place - 1)))
                              || (place + 1 != characters.end() && inPath(*(place + 1))));
    }
    if (written)
        return {};
    // On a fault, the result shows each line's characters from the left, one line per row.
    QString seen;
    for (const auto& [line, characters] : m_lines) {
        for (const qsizetype at : characters)
            seen += m_text.at(at);
        seen += QLatin1Char('\n');
    }
    return seen.toStdString();
}

std::map<qsizetype, DrawnParagraph::Drawn> DrawnParagraph::drawn(const QTextLayout& layout, const QString& text)
{
    std::map<qsizetype, Drawn> drawn;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text.at(at).isSpace() || isMark(text.at(at)))
            continue;
        // The glyph run for a single position is that character's glyph, and its first position's
        // x is the edge used for ordering. A character with no glyph fails the test and is left
        // out of the map.
        const QList<QGlyphRun> glyphs = layout.glyphRuns(static_cast<int>(at), 1);
        if (glyphs.isEmpty() || glyphs.front().positions().isEmpty()) {
            ADD_FAILURE() << "no glyph drawn for character " << at << " of " << text.toStdString();
            continue;
        }
        drawn[at] = {layout.lineForTextPosition(static_cast<int>(at)).lineNumber(),
                     glyphs.front().positions().front().x()};
    }
    return drawn;
}

bool DrawnParagraph::readBefore(const Drawn& earlier, const Drawn& later, Qt::LayoutDirection direction)
{
    // In left-to-right text the earlier character stands further left; in the other direction,
    // further right. Equal edges never count as read before.
    return direction == Qt::LeftToRight ? earlier.left < later.left : earlier.left > later.left;
}

std::pair<qsizetype, qsizetype> DrawnParagraph::find(const QString& text) const
{
    // Tries each start in turn. Marks inside a match are skipped, but not at its start, and a
    // no-break space in the paragraph matches a space. The end is one past the last matched
    // character, so trailing marks are left out. An empty text matches at 0 of any non-empty
    // paragraph.
    for (qsizetype from = 0; from < m_text.size(); ++from) {
        qsizetype at = from;
        qsizetype matched = 0;
        while (matched < text.size() && at < m_text.size()) {
            if (at > from && isMark(m_text.at(at)))
                ++at;
            else if (m_text.at(at) == text.at(matched)
                     || (m_text.at(at) == QChar::Nbsp && text.at(matched) == QLatin1Char(' ')))
                ++at, ++matched;
            else
                break;
        }
        if (matched == text.size())
            return {from, at};
    }
    return {-1, -1};
}

std::vector<qsizetype> DrawnParagraph::writtenOrder(const std::vector<qsizetype>& part) const
{
    std::vector<qsizetype> order;
    // Separators keep their written place. Each name between them is laid out alone on a
    // left-to-right line in the paragraph's font and ordered by its glyphs' left edges there.
    for (auto name = part.begin(); name != part.end();) {
        const auto isSeparator = [this](qsizetype at) { return QStringLiteral("/\\").contains(m_text.at(at)); };
        if (isSeparator(*name)) {
            order.push_back(*name++);
            continue;
        }
        const auto nameEnd = std::find_if(name, part.end(), isSeparator);
        const qsizetype start = *name;
        // For a name at positions 10 to 14, the alone text is m_text.mid(10, 5), and a character
        // at 2 in it maps back to position 12. Spaces and marks in the slice draw nothing, so they
        // drop out.
        QTextLayout alone(m_text.mid(start, *(nameEnd - 1) - start + 1), m_font);
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        alone.setTextOption(option);
        alone.beginLayout();
        alone.createLine();
        alone.endLayout();
        std::vector<std::pair<qreal, qsizetype>> places;
        for (const auto& [at, drawn] : drawn(alone, alone.text()))
            places.emplace_back(drawn.left, start + at);
        std::stable_sort(places.begin(), places.end(),
                         [](const auto& one, const auto& other) { return one.first < other.first; });
        for (const auto& [left, at] : places)
            order.push_back(at);
        name = nameEnd;
    }
    return order;
}
