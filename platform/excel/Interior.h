#pragma once

#include "Range.h"

namespace excel {

// The background of a range's cells.
class Interior {
public:
    explicit Interior(Range range);

    // A palette colour fills the cells solidly; None or Automatic removes the fill.
    void setColorIndex(int colorIndex);
    // Solid keeps the fill colour; None removes it.
    void setPattern(int pattern);

private:
    Range m_range;
};

}
