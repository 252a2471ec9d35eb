/*
 * Excel's numeric constants for alignment, fills, borders, paper, underline, widths and sheet
 * limits, used by the sheet model and the .xlsx writer; values repeat across groups, so each means
 * something only where its group is expected.
 */
#pragma once

// The numbers the program passes to the workbook objects, under Excel's own names.
namespace excel::xl {

constexpr int Automatic = -4105;
constexpr int None = -4142;

constexpr int General = 1;
constexpr int Center = -4108;
constexpr int Left = -4131;
constexpr int Right = -4152;

constexpr int Solid = 1;

constexpr int Continuous = 1;
constexpr int Hairline = 1;
constexpr int Thin = 2;
constexpr int Medium = -4138;
constexpr int Thick = 4;

constexpr int DiagonalDown = 5;
constexpr int DiagonalUp = 6;
constexpr int EdgeLeft = 7;
constexpr int EdgeTop = 8;
constexpr int EdgeBottom = 9;
constexpr int EdgeRight = 10;
constexpr int InsideVertical = 11;
constexpr int InsideHorizontal = 12;

constexpr int PaperA5 = 11;
constexpr int Portrait = 1;
constexpr int Landscape = 2;

// Reuses None, so a no-underline style compares equal to xl::None.
constexpr int UnderlineStyleNone = None;
constexpr int UnderlineStyleSingle = 2;
constexpr int UnderlineStyleDouble = -4119;
constexpr int UnderlineStyleSingleAccounting = 4;
constexpr int UnderlineStyleDoubleAccounting = 5;

constexpr double StandardWidth = 8.43;

// Worksheet::Columns uses this as the last row of a whole-column range.
constexpr int MaxRows = 1048576;
constexpr int MaxColumns = 16384;
constexpr int PaletteSize = 56;

}
