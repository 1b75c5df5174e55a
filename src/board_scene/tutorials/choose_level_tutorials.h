#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "board_scene/tutorials/town_tutorial_scene.h"
#include "core/callbacks/callback_types.h"

namespace bw {

// One town tutorial as the town's launch step sees it.
struct ChooseTutorialRunner {
    using Checker = std::function<bool(std::int32_t playerLevel)>;
    using Runner = std::function<void(ITownTutorialScene* scene, CallbackVoid callback)>;
    Checker isTimeForTutorial;
    Runner startTutorial;
};

// The town scene's launch step for tutorials: the first due tutorial of the list runs, then the launch goes on.
class ChooseLevelTutorials {
public:
    // In the order they are tried: the daily-bonus wheel's lesson (added by the wheel), then friends.
    static std::vector<ChooseTutorialRunner>& tutorials();
    static std::optional<ChooseTutorialRunner> getNextTutorial();
    // The launch step: calls back at once when nothing is due, else once when the tutorial is over.
    static void miniRoute(CallbackVoid callback);
    // Calls fn on its first call only.
    static CallbackVoid ensureOnlyOnce(CallbackVoid fn);
};

}  // namespace bw
