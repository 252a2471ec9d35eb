/*
 * Measures where a letter's glyphs stand in a word by laying the word out on one line with
 * QTextLayout and reading its glyph runs back. spansOf gathers the horizontal extent of a set of
 * runs. In takes the left of the whole word's ink as its origin and returns the room taken by the
 * runs of the letter's characters alone.
 */
#include "LetterInk.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <limits>

namespace {

// The span starts inverted, with left at the largest value and right at the lowest, so the first
// add sets both ends.
struct Span {
    qreal left = std::numeric_limits<qreal>::max();
    qreal right = std::numeric_limits<qreal>::lowest();

    void add(qreal from, qreal to)
    {
        left = std::min(left, from);
        right = std::max(right, to);
    }
};

// The left and right of the runs' glyphs: of their ink alone, and of their ink with the room each
// takes on its line.
std::pair<Span, Span> spansOf(const QList<QGlyphRun>& runs)
{
    Span ink;
    Span room;
    for (const QGlyphRun& run : runs) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> places = run.positions();
        const QList<QPointF> advances = run.rawFont().advancesForGlyphIndexes(glyphs);
        for (qsizetype at = 0; at < glyphs.size(); ++at) {
            const QRectF drawn = run.rawFont().boundingRect(glyphs[at]).translated(places[at]);
            // A glyph with no ink, such as a space, widens neither span.
            if (drawn.isEmpty())
                continue;
            ink.add(drawn.left(), drawn.right());
            // Room runs from the pen position to the pen plus the advance, widened to the ink
            // where a glyph draws beyond its advance: a glyph placed at 10 with advance 8 and ink
            // from 11 to 19 takes 10 to 19.
            room.add(std::min(drawn.left(), places[at].x()), std::max(drawn.right(), places[at].x() + advances[at].x()));
        }
    }
    return {ink, room};
}

}

LetterInk LetterInk::In(const QString& word, qsizetype letter, qsizetype length, const QFont& font,
                        Qt::LayoutDirection direction)
{
    QTextLayout layout(word, font);
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    // A single line with no width set, so the word is never wrapped.
    layout.createLine();
    layout.endLayout();
    const Span wordInk = spansOf(layout.glyphRuns()).first;
    const Span letterRoom = spansOf(layout.glyphRuns(int(letter), int(length))).second;
    // Both ends are measured from the left of the word's ink: word ink from 3 and letter room from
    // 20 to 30 give 17 and 27.
    return {letterRoom.left - wordInk.left, letterRoom.right - wordInk.left};
}
