/*
 * Compares two colours channel by channel, alpha included, and reports both in full on a mismatch.
 */
#include "support/render/near_color.h"

#include <fmt/format.h>

#include <cstdlib>

namespace bw::test {

::testing::AssertionResult nearColor(render::Rgba8 actual, render::Rgba8 expected, int tolerance) {
    // The difference is taken in int, so it may be negative: with tolerance 3, 10 against 13 gives
    // -3 and passes, 10 against 14 fails.
    const auto close = [tolerance](int x, int y) { return std::abs(x - y) <= tolerance; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
        close(actual.a, expected.a)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << fmt::format("colour ({}, {}, {}, {}) is not near ({}, {}, {}, {})",
                                                        actual.r, actual.g, actual.b, actual.a, expected.r, expected.g,
                                                        expected.b, expected.a);
}

}  // namespace bw::test
