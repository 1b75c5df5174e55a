/*
 * Turns a timer's start and end into the share elapsed: from 1000 to 5000, a clock at 2000 gives
 * 0.25.
 */
#include "game/board/model/time_constraint_info.h"

#include <algorithm>

#include "game/board/model/board_clock.h"

namespace bw {

float TimeConstraintInfo::getPercents() const {
    const std::int64_t span = timeTo - timeFrom;
    // A timer without length is over.
    if (span <= 0) return 1.0f;
    const float share = static_cast<float>(BoardClock::backendNow() - timeFrom) / static_cast<float>(span);
    return std::clamp(share, 0.0f, 1.0f);
}

}  // namespace bw
