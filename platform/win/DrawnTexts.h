#pragma once

#include <QBrush>
#include <QFont>
#include <QPointF>
#include <functional>
#include <vector>

class QPainter;

// Where a piece of drawing puts its texts, found by running it on a painter that draws nothing but
// notes each run of text: its start on the baseline, its font and its pen. A style draws a caption
// where its own rules say; this tells where, without repeating those rules.
class DrawnTexts {
public:
    struct Run {
        QPointF baselineStart;
        qreal width = 0;
        QFont font;
        QBrush brush;
        Qt::LayoutDirection direction = Qt::LeftToRight;
    };

    // The runs `draw` draws on a painter set up as `like` is (device, font, direction), in the order
    // drawn and in `like`'s coordinates as they stand.
    static std::vector<Run> Of(const QPainter& like, const std::function<void(QPainter&)>& draw);
};
