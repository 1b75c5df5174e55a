#pragma once

#include <cstdint>

namespace bw {

// Flags.
enum class DemandMode : std::int32_t { None = 0, AllowAdvertising = 1, AllowBubble = 2 };

constexpr DemandMode operator|(DemandMode a, DemandMode b) {
    return static_cast<DemandMode>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool hasDemandFlag(DemandMode mode, DemandMode flag) {
    return (static_cast<std::int32_t>(mode) & static_cast<std::int32_t>(flag)) != 0;
}

// One required item of the active tasks.
struct MergeTaskRequirementInfo {
    std::int32_t itemsRequired = 0;
    // -1: none.
    std::int32_t levelLowerThanTaskRequired = -1;
    std::int32_t levelHigherThanTaskRequired = -1;
    DemandMode demandMode = DemandMode::None;

    // Each keeps the smaller of the stored level and n; a negative n is ignored, a stored -1 is replaced.
    void setLowerLevel(std::int32_t n) { keepSmaller(levelLowerThanTaskRequired, n); }
    void setHigherLevel(std::int32_t n) { keepSmaller(levelHigherThanTaskRequired, n); }

private:
    static void keepSmaller(std::int32_t& stored, std::int32_t n) {
        if (n < 0) return;
        stored = stored < 0 ? n : (n < stored ? n : stored);
    }
};

}  // namespace bw
