#pragma once

#include "CellFormat.h"
#include "Range.h"

#include <functional>

namespace excel {

// One of a range's borders: a diagonal, an outer edge or the inside lines between its cells.
class Border {
public:
    // Raises 1004 for an index outside DiagonalDown (5) to InsideHorizontal (12).
    Border(Range range, int index);

    // Continuous or None.
    void setLineStyle(int lineStyle);
    // Hairline, Thin, Medium or Thick.
    void setWeight(int weight);
    // A palette colour or Automatic.
    void setColorIndex(int colorIndex);

private:
    void changeLines(const std::function<void(BorderLine& line)>& change);

    Range m_range;
    int m_index;
};

}
