#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <vector>

// Places a page's controls at their designed rectangles in pixels, mirrored across the page's
// width (its design width at least) when the page reads from right to left, so that they keep to
// its right edge.
class PageLayout {
public:
    explicit PageLayout(int designWidth) : m_designWidth(designWidth) {}

    void Place(QWidget* control, int x, int y, int width, int height);
    void LayOut(bool rightToLeft, int pageWidth) const;

private:
    struct Placement {
        QPointer<QWidget> control;
        QRect designed;
    };

    int m_designWidth;
    std::vector<Placement> m_placements;
};
