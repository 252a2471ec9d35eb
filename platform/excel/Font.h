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
    void setStrikethrough(bool on);
    // Superscript and subscript exclude each other: turning one on turns the other off.
    void setSuperscript(bool on);
    void setSubscript(bool on);
    void setOutlineFont(bool on);
    void setShadow(bool on);
    // UnderlineStyleNone, Single, Double, SingleAccounting or DoubleAccounting.
    void setUnderline(int style);
    // A palette index from 1 to 56, or Automatic for the standard text colour.
    void setColorIndex(int colorIndex);

private:
    Range m_range;
};

}
