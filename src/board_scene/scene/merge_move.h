#pragma once

#include <cstdint>
#include <vector>

#include "core/utils/point.h"

namespace bw {

// The move a board tutorial shows: a tap on one cell, or a drag from one cell onto another.
struct MergeMove {
    enum class Type : std::int32_t { Click = 0, Merge = 1 };

    Type type = Type::Merge;
    Point pointA;
    Point pointB;

    std::vector<Point> getPoints() const {
        if (type == Type::Merge) return {pointA, pointB};
        return {pointA};
    }
};

}  // namespace bw
