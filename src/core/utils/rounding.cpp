/*
 * Rounds floats to whole numbers, with ties going to the even neighbour.
 */
#include "core/utils/rounding.h"

#include <cmath>

namespace bw {

float roundHalfToEven(float value) {
    // Halving first picks the even side: 2.5 gives 2 * round(1.25) = 2 and 3.5 gives 2 *
    // round(1.75) = 4.
    if (std::fabs(value - std::trunc(value)) == 0.5f) return 2.0f * std::round(value / 2.0f);
    return std::round(value);
}

}  // namespace bw
