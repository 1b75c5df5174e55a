#pragma once

#include <functional>
#include <string>

#include "core/callbacks/callback_types.h"
#include "core/subjects/subject_interfaces.h"
#include "game/board/tables/i_merge_game_event.h"

namespace bw {

class GameScene;

// What the board scene takes from subsystems built on top of it; the start-up fills it. An empty link leaves
// the scene without it (tools, tests).
struct MergeLevelSceneLinks {
    // Reports an opened scene to analytics by name.
    std::function<void(const std::string& sceneName)> logOpenScene;
    // The board events' subject raised with each event whose time is up; none while there is none.
    std::function<ISubject<IMergeGameEventPtr>*()> eventTimeUp;
    // The scene's in-game routes, run when the board asks for them; the continuation runs once at their end.
    std::function<void(GameScene& scene, CallbackVoid continuation)> inGameRoutes;

    static MergeLevelSceneLinks& current();
};

}  // namespace bw
