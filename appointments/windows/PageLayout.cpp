/*
 * Records each control's designed rectangle and sets the geometry of every control on LayOut,
 * mirrored for right-to-left pages.
 */
#include "PageLayout.h"

#include <algorithm>

void PageLayout::Place(QWidget* control, int x, int y, int width, int height)
{
    m_placements.push_back({control, QRect(x, y, width, height)});
}

void PageLayout::LayOut(bool rightToLeft, int pageWidth) const
{
    const int mirror = std::max(m_designWidth, pageWidth);
    for (const Placement& placement : m_placements) {
        // Controls that have since been destroyed read as null through QPointer and are skipped.
        if (!placement.control)
            continue;
        QRect place = placement.designed;
        if (rightToLeft)
            place.moveLeft(mirror - place.left() - place.width());
        placement.control->setGeometry(place);
    }
}

