#pragma once

#include <cstdint>

#include "shell/routes/mini_route_params.h"

namespace bw {

// When the launch prompts are due, from the player's level and launch count and the stored keys.
namespace PromptDueTests {

// Level 3 or more, and never shown or more launches since its last showing than the threshold of the launch
// count's band: 4, 9, 19, 49 (not rated) and 9, 19, 39, 49 (rated) up to 19, 20-49, 50-99, 100 and more.
bool isRateDue(std::int32_t level, std::int32_t launch);
// Not in the first run after the start, not after the invite or the rate prompt of the run, levels 16 to 49,
// never shown and never liked.
bool isLikeDue(const MiniRouteParams& args, std::int32_t level);
// Not in the first run after the start, not after the rate or like prompt of the run; level 5 or more, and
// never shown or more launches since its last showing than the threshold of the launch count's band: 7, 14, 24,
// 54 (not invited) and 12, 24, 44, 54 (invited).
bool isInviteDue(const MiniRouteParams& args, std::int32_t level, std::int32_t launch);

// The current player's level and launch count (0 without a player).
std::int32_t playerLevel();
std::int32_t playerLaunch();

}  // namespace PromptDueTests

}  // namespace bw
