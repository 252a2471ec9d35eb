#pragma once

#include <cstdint>

// Excel's default 56-colour palette: a colour index from 1 to 56 gives its RGB value (0xRRGGBB).
namespace excel::Palette {

bool Contains(int colorIndex);
// Raises 1004 for an index outside the palette.
std::uint32_t Rgb(int colorIndex);

}
