#pragma once

#include <vector>

#include "core/callbacks/callback_types.h"
#include "game/board/model/merge_item.h"

namespace bw {

class GameScene;
struct MiniRouteParams;

// The town's launch step for gifts: the free items the game server put aside, else the gift chest of a
// missing producer, shown in the gift pop-up and granted when it hides.
class MissingItemRoute {
public:
    static void miniRoute(GameScene* scene, MiniRouteParams& params, CallbackVoid callback);
    // Shows the items over the active scene, waiting for a pending open to end first; grants them when the
    // pop-up hides, then calls `callback`. An open that fails grants nothing and calls `callback`. The callback
    // runs once.
    static void startRoute(std::vector<MergeItemPtr> items, bool freePendingItems, CallbackVoid callback);
};

}  // namespace bw
