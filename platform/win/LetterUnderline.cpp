#include "LetterUnderline.h"

#include "MnemonicCaption.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {

using Run = DrawnTexts::Run;
using Lines = std::vector<std::vector<Run>>;

// One drawing of the caption: its lines, the topmost first.
struct Copy {
    QBrush brush;
    Lines lines;
};

// Each pen's runs are one copy of the caption (a style's shadow is drawn in a pen of its own), and
// each distinct baseline in it one line.
std::vector<Copy> copiesOf(const std::vector<Run>& runs)
{
    std::vector<Copy> copies;
    for (const Run& run : runs) {
        auto copy = std::find_if(copies.begin(), copies.end(), [&run](const Copy& known) {
            return known.brush == run.brush;
        });
        if (copy == copies.end())
            copy = copies.insert(copies.end(), Copy{run.brush, {}});
        auto line = std::find_if(copy->lines.begin(), copy->lines.end(), [&run](const std::vector<Run>& known) {
            return qFuzzyCompare(known.front().baselineStart.y(), run.baselineStart.y());
        });
        if (line == copy->lines.end())
            copy->lines.push_back({run});
        else
            line->push_back(run);
    }
    for (Copy& copy : copies) {
        std::sort(copy.lines.begin(), copy.lines.end(), [](const auto& one, const auto& other) {
            return one.front().baselineStart.y() < other.front().baselineStart.y();
        });
    }
    return copies;
}

qreal widthOf(const std::vector<Run>& line)
{
    qreal width = 0;
    for (const Run& run : line)
        width += run.width;
    return width;
}

qreal leftOf(const std::vector<Run>& line)
{
    return std::min_element(line.begin(), line.end(), [](const Run& one, const Run& other) {
               return one.baselineStart.x() < other.baselineStart.x();
           })->baselineStart.x();
}

Qt::LayoutDirection readingDirection(int flags, Qt::LayoutDirection painter)
{
    if (flags & Qt::TextForceLeftToRight)
        return Qt::LeftToRight;
    if (flags & Qt::TextForceRightToLeft)
        return Qt::RightToLeft;
    return painter;
}

// Where the letter stands in its line, from the line's left as drawn, and on which line; the
// caption is laid out as the painter lays out a caption drawn in a rectangle.
struct LetterPlace {
    int line = -1;
    qreal from = 0;
    qreal to = 0;
    // The width of the letter's line, to tell a caption drawn cut short from the one laid out.
    qreal lineWidth = 0;
};

LetterPlace placeOf(QPainter& painter, const MnemonicCaption& caption, const Run& like, int flags, qreal width)
{
    QString text = caption.shown();
    text.replace(QLatin1Char('\n'), flags & Qt::TextSingleLine ? QChar(QLatin1Char(' ')) : QChar::LineSeparator);
    QTextLayout layout(text, like.font, painter.device());
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(readingDirection(flags, like.direction));
    option.setWrapMode(flags & Qt::TextWordWrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal top = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(flags & Qt::TextWordWrap ? width : 1e6);
        line.setPosition(QPointF(0, top));
        top += line.height() + 1;
    }
    layout.endLayout();

    LetterPlace place;
    const QTextLine line = layout.lineForTextPosition(int(caption.letter()));
    if (!line.isValid())
        return place;
    // The left of the line as this layout draws it, to set beside the left of the line as drawn.
    const std::vector<Copy> drawnHere = copiesOf(DrawnTexts::Of(painter, [&layout](QPainter& noting) {
        layout.draw(&noting, QPointF());
    }));
    if (drawnHere.empty() || line.lineNumber() >= int(drawnHere.front().lines.size()))
        return place;
    const std::vector<Run>& own = drawnHere.front().lines[line.lineNumber()];
    const qreal left = leftOf(own);
    // The line runs under the letter and the vowel marks over it; within a ligature, under the
    // letter's share of it.
    const qreal start = line.cursorToX(int(caption.letter())) - left;
    const qreal end = line.cursorToX(layout.nextCursorPosition(int(caption.letter()))) - left;
    place.line = line.lineNumber();
    place.lineWidth = widthOf(own);
    place.from = std::min(start, end);
    place.to = std::max(start, end);
    return place;
}

}

void LetterUnderline::Draw(QPainter& painter, const MnemonicCaption& caption, const std::vector<Run>& drawn,
                           int flags, qreal width)
{
    if (caption.letter() < 0)
        return;
    for (const Copy& copy : copiesOf(drawn)) {
        const Run& like = copy.lines.front().front();
        const LetterPlace place = placeOf(painter, caption, like, flags, width);
        if (place.line < 0 || place.line >= int(copy.lines.size()))
            continue;
        const std::vector<Run>& line = copy.lines[place.line];
        // A caption the style shortened to fit has lost letters: no line rather than one elsewhere.
        if (std::abs(widthOf(line) - place.lineWidth) > 0.5)
            continue;
        const qreal left = leftOf(line);
        // As Qt places and thickens the line under a letter it underlines itself.
        const QFontMetricsF metrics(like.font, painter.device());
        const qreal thickness = std::max<qreal>(1, std::round(metrics.lineWidth()));
        const qreal y = line.front().baselineStart.y() + std::ceil(metrics.underlinePos()) + thickness / 2;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(copy.brush, thickness, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QLineF(std::floor(left + place.from), y, std::floor(left + place.to), y));
        painter.restore();
    }
}
