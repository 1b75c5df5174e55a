#pragma once

#include <functional>

#include "core/callbacks/callback_types.h"
#include "shell/routes/route.h"

namespace bw {

class ChooseLevelScene;
class GameScene;
class TreasureChestPopUp;
struct MiniRouteParams;

// The treasure chest in the town: its announcement when an event can start, and its progress icon while one
// runs.
class TreasureChestEventRoute {
public:
    // On the town, when an event can start: starts it and announces it; otherwise the continuation at once.
    static void miniRoute(GameScene* scene, MiniRouteParams& args, CallbackVoid callback);
    static void openEventPopUp(GameScene* scene, CallbackVoid callback,
                               std::function<void(TreasureChestPopUp&)> onPopUpCreated = nullptr);
    // Play opens the board of the active task; the player's close calls the continuation.
    static void configureEventPopUp(TreasureChestPopUp& popUp, GameScene* scene, CallbackVoid callback);
    // The progress icon in the town's place for it, once, while an event runs.
    static void placeIcon(ChooseLevelScene& scene);
};

}  // namespace bw
