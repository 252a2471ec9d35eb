#include "PageLayout.h"

void PageLayout::Place(QWidget* control, int x, int y, int width, int height)
{
    m_placements.push_back({control, QRect(x, y, width, height)});
}

void PageLayout::LayOut(bool rightToLeft) const
{
    for (const Placement& placement : m_placements) {
        if (!placement.control)
            continue;
        QRect place = placement.designed;
        if (rightToLeft)
            place.moveLeft(m_designWidth - place.left() - place.width());
        placement.control->setGeometry(place);
    }
}

