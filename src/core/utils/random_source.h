#pragma once

#include <cstdint>
#include <random>

namespace bw {

// A source of uniform draws. The engine's seedable shared generator is meant to stand behind the
// shared source (URandom::setSharedSource); tests pass seeded or scripted sources.
class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    // A whole number from minInclusive to maxExclusive - 1 (minInclusive when the range is empty).
    virtual std::int32_t range(std::int32_t minInclusive, std::int32_t maxExclusive) = 0;
};

class MersenneRandomSource final : public IRandomSource {
public:
    explicit MersenneRandomSource(std::uint32_t seed) : engine_(seed) {}
    // Seeded from the device's entropy, so its draws differ from run to run.
    static MersenneRandomSource seededFromEntropy();

    std::int32_t range(std::int32_t minInclusive, std::int32_t maxExclusive) override;

private:
    std::mt19937 engine_;
};

}  // namespace bw
