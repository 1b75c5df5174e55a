#pragma once

#include <cstdint>

namespace bw {

// The refill timer of a timed producer or chest, kept by the board mechanics.
struct TimeConstraintInfo {
    // Game-server milliseconds; 0 is unknown.
    std::int64_t timeFrom = 0;
    std::int64_t timeTo = 0;
    std::int32_t speedUpPrice = 0;
    std::int32_t speedUpVideoAmount = 0;
    std::int64_t speedUpVideoDuration = 0;

    // The elapsed share of the timer at the board clock's now, clamped to 0..1.
    float getPercents() const;
};

// Idle animation hints, kept by the board mechanics.
struct IdleBehaviourInfo {
    bool canProduce = false;
    bool isOpenedChest = false;
    bool needsEnergy = false;
    bool isPendingItem = false;
    bool isClosedChest = false;
    bool isMaxLevelConsumable = false;
};

}  // namespace bw
