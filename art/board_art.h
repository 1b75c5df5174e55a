#pragma once

#include <filesystem>

namespace bw::art {

// The board atlases, 500 x 500 pixels in 5 x 5 cells of 100, atlas rows counted from the bottom: the tiles and
// frame pieces of the board ("tiles.svg") and the dark fill of the tutorial mask ("mask.svg"); and the picture
// behind the board of the main theme ("background_main.svg").
void writeBoardArt(const std::filesystem::path& folder);

}  // namespace bw::art
