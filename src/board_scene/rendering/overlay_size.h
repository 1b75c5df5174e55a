#pragma once

#include "core/utils/rounding.h"

namespace bw {

// The side of an overlay root that is a share of the item's: rounded, halves to even.
inline int overlayRootSize(int itemWidth, float sizeScale) {
    return static_cast<int>(roundHalfToEven(static_cast<float>(itemWidth) * sizeScale));
}

}  // namespace bw
