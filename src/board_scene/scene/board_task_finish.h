#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/board/model/merge_item_location.h"
#include "game/board/model/merge_item_quantity.h"
#include "game/board/model/merge_table.h"

namespace bw {

// Each entry's amount becomes the running total of its item id over the entries so far: A, B, A give
// A x1, B x1, A x2, so the second icon of an item is done only while the board holds two of it.
std::vector<MergeItemQuantity> normalizeQuantities(const std::vector<MergeItemQuantity>& items);

// Whether `found` is exactly one location per required unit and every one of its cells on the running board
// still holds that item.
bool locationsCoverTask(const std::vector<MergeItemLocation>& found, const std::vector<MergeItemQuantity>& required,
                        const MergeTable& runningBoard);

// For each location in order, the index of the first icon of its item that no earlier location took; none
// when no such icon is left.
std::vector<std::optional<std::size_t>> matchIconsToLocations(const std::vector<MergeItemLocation>& locations,
                                                              const std::vector<std::string>& iconItemIds);

}  // namespace bw
