#pragma once

#include <string>
#include <vector>

#include "atlas_sheet.h"

namespace bw::art {

// One live item group of the catalogue and how many levels it has.
struct GroupLevels {
    std::string groupId;
    int levels = 0;
};

// Adds a picture per level of every group, and the picture of a missing item. Throws std::runtime_error for a
// group without a drawing style, so a new chain cannot ship without its pictures.
void addItemPictures(AtlasSheet& sheet, const std::vector<GroupLevels>& groups, int cellSize);

}  // namespace bw::art
