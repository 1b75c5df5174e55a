#pragma once

#include <string>
#include <vector>

#include "atlas_sheet.h"
#include "item_motifs.h"

namespace bw::art {

// One live item group of the catalogue and its items' display names by level.
struct GroupLevels {
    std::string groupId;
    std::vector<std::string> names;
};

// The drawing of an item, chosen by its group and its display name; none for a chest, which is drawn as a chest
// with its chain's emblem. Throws std::runtime_error for a group without a drawing style or an item without a
// drawing, so a new chain or item cannot ship without its picture.
Motif itemDrawing(const std::string& groupId, const std::string& displayName);

// Adds a picture per level of every group, and the picture of a missing item; throws as `itemDrawing` does.
void addItemPictures(AtlasSheet& sheet, const std::vector<GroupLevels>& groups, int cellSize);

}  // namespace bw::art
