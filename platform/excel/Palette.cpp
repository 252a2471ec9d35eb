/*
 * Maps a colour index to its RGB value through a fixed table of xl::PaletteSize entries. Contains
 * is the range check that Rgb and the formatting setters share.
 */
#include "Palette.h"

#include "ExcelError.h"
#include "XlConstants.h"

#include <array>

namespace excel::Palette {

namespace {

constexpr std::array<std::uint32_t, xl::PaletteSize> Colours = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
    0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
    0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
    0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
    0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
    0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333,
};

}

// Only 1 to PaletteSize counts. None, Automatic and 0 fall outside the palette.
bool Contains(int colorIndex)
{
    return colorIndex >= 1 && colorIndex <= xl::PaletteSize;
}

std::uint32_t Rgb(int colorIndex)
{
    if (!Contains(colorIndex))
        ExcelError::Raise(QStringLiteral("Palette"), QStringLiteral("Colour index %1 is not in the palette").arg(colorIndex));
    // Indexes start at 1, so index 1 reads the table's first entry and PaletteSize reads its last.
    return Colours[colorIndex - 1];
}

}
