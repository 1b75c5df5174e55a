#pragma once

#include "core/callbacks/callback_types.h"

namespace bw {

class ChooseLevelScene;
class GameScene;
struct MiniRouteParams;

// The grow-up event in the town: its start with the welcome task and the intro lesson, and its nest.
class GrowUpEventRoute {
public:
    static constexpr const char* TASK_INTRO_ID = "special-welcome-growupevent";

    // On the town only: starts an event that can start (its intro then owns the continuation) and sets the nest.
    static void miniRoute(GameScene* scene, MiniRouteParams& args, CallbackVoid callback);
    // Plays the welcome task, then the intro lesson; a failed task ends with the continuation.
    static void showGrowUpEventIntro(ChooseLevelScene& scene, CallbackVoid callback);
    // Shows the nest exactly while an event runs; a shown nest opens the event's pop-up.
    static void initNest(ChooseLevelScene& scene, bool isGrowUpEventNow, CallbackVoid callback);
    static void showTutorial(ChooseLevelScene& scene, CallbackVoid callback);
    // Play opens the board; the player's close runs the continuation.
    static void openAnimalPopUp(ChooseLevelScene& scene, CallbackVoid callback);
};

}  // namespace bw
