/*
 * Moves the wall and steady clocks by the same step, rounded to whole microseconds.
 */
#include "fake_device_clock.h"

#include <cmath>

namespace bw::test {

void FakeDeviceClock::advanceSeconds(double seconds) {
    // A 1/60 s frame becomes 16667 microseconds, so 60 frames read as 1000 ms; cutting off the
    // fraction would give 999.
    const auto micros = static_cast<std::int64_t>(std::llround(seconds * 1e6));
    utcMicros_ += micros;
    steadyMicros_ += micros;
}

}  // namespace bw::test
