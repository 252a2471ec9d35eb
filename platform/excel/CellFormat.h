#pragma once

#include "XlConstants.h"

#include <QString>
#include <array>

namespace excel {

// One edge line of a cell; drawn only when its line style is continuous.
struct BorderLine {
    int lineStyle = xl::None;
    int weight = xl::Thin;
    int colorIndex = xl::Automatic;

    bool operator==(const BorderLine&) const = default;
};

// The look of one cell. Each setter of the ranges changes one member and leaves the others,
// so later calls add to what earlier calls set.
struct CellFormat {
    int interiorColorIndex = xl::None;
    int interiorPattern = xl::None;
    bool bold = false;
    double fontSize = 0; // 0: the workbook's standard size
    QString fontName;    // empty: the workbook's standard font
    bool strikethrough = false;
    bool superscript = false;
    bool subscript = false;
    bool outlineFont = false;
    bool shadow = false;
    int underline = xl::UnderlineStyleNone;
    int fontColorIndex = xl::Automatic;
    int horizontalAlignment = xl::General;
    // A number format code such as "dd mmm yyyy"; empty: general, dates in the short date form.
    QString numberFormat;
    // By border index from DiagonalDown (5) to EdgeRight (10).
    std::array<BorderLine, 6> borders;

    BorderLine& border(int index) { return borders[index - xl::DiagonalDown]; }
    const BorderLine& border(int index) const { return borders[index - xl::DiagonalDown]; }
    bool isStandard() const { return *this == CellFormat(); }

    bool operator==(const CellFormat&) const = default;
};

}
