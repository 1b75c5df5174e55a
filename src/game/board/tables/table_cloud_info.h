#pragma once

#include <cstdint>
#include <string>

#include "core/utils/point.h"
#include "core/utils/size.h"

namespace bw {

// One cloud of a board: a rectangle of cells kept out of play while its level lock is locked.
struct TableCloudInfo {
    // The lock id in the board's cloud lock group.
    std::string cloudId;
    // The rectangle's first cell.
    Point position;
    Size size;
    // The player level from which the cloud can be unlocked.
    std::int32_t level = 0;

    bool operator==(const TableCloudInfo&) const = default;
};

}  // namespace bw
