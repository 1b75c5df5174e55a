#pragma once

#include <cstdint>
#include <random>

namespace bw::engine {

// The shared, seedable source of game draws. The same seed gives the same sequence on every build.
class Random {
public:
    explicit Random(std::uint32_t seed = kDefaultSeed) { setSeed(seed); }

    void setSeed(std::uint32_t seed) { generator_.seed(seed); }
    // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // A number in [minInclusive, maxInclusive].
    float range(float minInclusive, float maxInclusive);
    // A number in [0, 1].
    float value();

    static constexpr std::uint32_t kDefaultSeed = 5489u;

private:
    std::mt19937 generator_;
};

}  // namespace bw::engine
