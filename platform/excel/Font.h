#pragma once

#include "Range.h"

#include <QString>

namespace excel {

// The font of a range's cells.
class Font {
public:
    explicit Font(Range range);

    void setBold(bool bold);
    // In points, from 1 to 409.
    void setSize(double size);
    void setName(const QString& name);

private:
    Range m_range;
};

}
