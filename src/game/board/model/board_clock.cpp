/*
 * Reads the board's time through one replaceable function, kept in a function-local static so that
 * it is constructed on first use.
 */
#include "game/board/model/board_clock.h"

#include <utility>

#include "core/time/time_utils_ms.h"

namespace bw {

namespace {

BoardClock::Source& installedSource() {
    static BoardClock::Source source;  // current() slot (core/runtime/current_slot.h).
    return source;
}

}  // namespace

std::int64_t BoardClock::backendNow() {
    const Source& source = installedSource();
    return source ? source() : TimeUtilsMS::DeviceNow();
}

void BoardClock::setSource(Source source) {
    installedSource() = std::move(source);
}

std::int64_t BoardClock::plus(std::int64_t time, std::int64_t milliseconds) {
    // A time of 5000 moved by -8000 gives -3000 and is returned as 0, the unknown time.
    const std::int64_t sum = time + milliseconds;
    return sum < 0 ? 0 : sum;
}

}  // namespace bw
