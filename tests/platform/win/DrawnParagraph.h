#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <map>
#include <string>
#include <utility>
#include <vector>

class QTextBlock;
class QTextLayout;

// One paragraph of a shown box's text as Qt lays it out: for each character that draws a glyph
// (spaces and the marks that order a text draw none), its line and the left edge of its glyph.
class DrawnParagraph {
public:
    explicit DrawnParagraph(const QTextBlock& paragraph);

    // Empty when the paragraph reads in the direction: its first word stands before everything
    // else on its line, its last word after, and the mark that ends its sentence after all else;
    // else the first pair out of place. Each of the paths counts as one word.
    std::string ReadingFault(Qt::LayoutDirection direction, const QStringList& paths = {}) const;
    // Empty when the path reads as written on each line it takes: from the left, its names follow
    // each other between their separators, each whole on one line and reading as it would alone on
    // a line read from the left; and each quote around it stands right beside it. Else the lines as
    // they stand from the left.
    std::string PathFault(const QString& path) const;
    // Whether the text is in the paragraph, apart from the marks that order it.
    bool Contains(const QString& text) const { return find(text).first >= 0; }

private:
    struct Drawn {
        int line;
        qreal left;
    };

    static std::map<qsizetype, Drawn> drawn(const QTextLayout& layout, const QString& text);
    static bool readBefore(const Drawn& earlier, const Drawn& later, Qt::LayoutDirection direction);
    // Where the text begins and ends in the paragraph, whatever marks stand among its characters;
    // -1 for a text the paragraph lacks.
    std::pair<qsizetype, qsizetype> find(const QString& text) const;
    // The drawn characters of a part of a path, in written order, as they should stand from the left:
    // each separator where it is written, and between them each name as it stands alone on a line
    // read from the left.
    std::vector<qsizetype> writtenOrder(const std::vector<qsizetype>& part) const;

    QString m_text;
    QFont m_font;
    std::map<qsizetype, Drawn> m_drawn;
    // The drawn characters of each line, as they stand from the left.
    std::map<int, std::vector<qsizetype>> m_lines;
};
