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

}  // namespace PromptDueTests

}  // namespace bw
