#pragma once

#include "events/magic_balls/magic_balls_places.h"

namespace bw {

// The analytics event "MagicBalls" with its "subaction".
void reportMagicBalls(MagicBallsAnalyticsEvents subaction);

}  // namespace bw
