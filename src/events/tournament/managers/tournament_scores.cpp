/*
 * Works out an opponent's final score from its position in the match, and the part of it reached
 * so far along an easing curve. Both results are rounded to whole tasks the same way.
 */
#include "events/tournament/managers/tournament_scores.h"

#include <cmath>

#include "shell/tween/easing.h"

namespace bw {

namespace {

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
std::int32_t roundHalfToEven(float value) {
    return static_cast<std::int32_t>(std::nearbyint(value));
}

EasingCurve curveOf(TournamentPlayerEase ease) {
    switch (ease) {
        case TournamentPlayerEase::EaseInOut:
            return Easing::EaseInOut();
        case TournamentPlayerEase::EaseOut:
            return Easing::EaseOut();
        case TournamentPlayerEase::EaseIn:
            return Easing::EaseIn();
        case TournamentPlayerEase::Linear:
            break;
    }
    // Linear leaves the switch to end here, as does a value outside the enum.
    return Easing::Linear();
}

}  // namespace

std::int32_t TournamentScores::target(std::int32_t k, float randomFactor, float baseMinutesPerTask,
                                      float paymentGroupMultiplier) {
    // Each position after the first adds 5% of the base time per task: k = 1 gives 1.0, k = 3
    // gives 1.1. More minutes per task mean a lower target, while a larger payment multiplier
    // raises it.
    const float speedFactor = 1.0f + 0.05f * static_cast<float>(k - 1);
    const float minutesPerTask = speedFactor * randomFactor * baseMinutesPerTask / paymentGroupMultiplier;
    return roundHalfToEven(kTotalMinutes / minutesPerTask);
}

std::int32_t TournamentScores::score(TournamentPlayerEase ease, float passedFill, std::int32_t target) {
    return roundHalfToEven(curveOf(ease)->evaluate(passedFill) * static_cast<float>(target));
}

// Positions count from 1, so k = 1 reads element 0; a position outside the list moves linearly.
TournamentPlayerEase TournamentScores::easeOf(const std::vector<TournamentPlayerEase>& easings, std::int32_t k) {
    if (k < 1 || static_cast<std::size_t>(k) > easings.size()) return TournamentPlayerEase::Linear;
    return easings[static_cast<std::size_t>(k - 1)];
}

}  // namespace bw
