#pragma once

#include <cstdint>
#include <vector>

#include "events/tournament/weekend_tournament.h"

namespace bw {

// The opponents' simulated scores, in single precision with halves rounded to even.
namespace TournamentScores {

// Minutes of the tournament's 72 hours.
constexpr float kTotalMinutes = 4320.0f;

// The tasks the opponent at position k (from 1) reaches by the end.
std::int32_t target(std::int32_t k, float randomFactor, float baseMinutesPerTask, float paymentGroupMultiplier);
// The ease's curve at the elapsed share times the target.
std::int32_t score(TournamentPlayerEase ease, float passedFill, std::int32_t target);
// The ease of position k: its entry, or linear past the entries.
TournamentPlayerEase easeOf(const std::vector<TournamentPlayerEase>& easings, std::int32_t k);

}  // namespace TournamentScores

}  // namespace bw
