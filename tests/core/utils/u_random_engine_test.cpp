/*
 * Shows that URandom's shared picks repeat when the engine's random generator is given the same
 * seed again. Each run must start right after setSeed, since picks move the generator on.
 */
#include "core/utils/u_random.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/engine_fixture.h"

namespace bw {
namespace {

class URandomEngineTest : public test::EngineFixture {};

TEST_F(URandomEngineTest, SharedPicksFollowTheEngineSeed) {
    const std::vector<int> items{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    auto draw = [&] {
        std::vector<int> picks;
        for (int i = 0; i < 8; ++i) picks.push_back(URandom::getArrayRandomElement(items));
        return picks;
    };
    engine().random().setSeed(42);
    const auto first = draw();
    engine().random().setSeed(42);
    EXPECT_EQ(draw(), first);
}

}  // namespace
}  // namespace bw
