/*
 * Gives the board its time in milliseconds, from an installed source or else from the device's
 * clock.
 */
#include "board/model/board_clock.h"

#include <chrono>
#include <utility>

namespace bw {

namespace {

std::int64_t deviceWallClock() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

BoardClock::Source& installedSource() {
    static BoardClock::Source source;
    return source;
}

}  // namespace

std::int64_t BoardClock::backendNow() {
    const Source& source = installedSource();
    // An empty source counts as none, so installing one brings the device clock back.
    return source ? source() : deviceWallClock();
}

void BoardClock::setSource(Source source) {
    installedSource() = std::move(source);
}

std::int64_t BoardClock::plus(std::int64_t time, std::int64_t milliseconds) {
    // Times stop at zero: 1000 plus -1500 gives 0.
    const std::int64_t sum = time + milliseconds;
    return sum < 0 ? 0 : sum;
}

}  // namespace bw
