#pragma once

#include <QFont>
#include <QString>

// Where a letter's glyph stands in its word, from the glyphs the font draws for the word, apart
// from any caret or line placement: from the left of the word's ink to the left and the right of
// the letter's glyph, its ink and the room it takes on the line (with the marks over it; in a
// ligature, the whole ligature).
struct LetterInk {
    qreal from = 0;
    qreal to = 0;

    static LetterInk In(const QString& word, qsizetype letter, qsizetype length, const QFont& font,
                        Qt::LayoutDirection direction);
};
