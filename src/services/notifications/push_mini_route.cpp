/*
 * Gates the permission check by player level and passes the continuation along whichever way it
 * goes.
 */
#include "services/notifications/push_mini_route.h"

#include <utility>

#include "game/economy/levels/level_manager.h"
#include "services/notifications/push_permission_route.h"

namespace bw {

void PushMiniRoute::miniRoute(GameScene* scene, MiniRouteParams& args, CallbackVoid callback) {
    // Without a LevelManager the level counts as 1, below the limit of 4, so the check is skipped.
    const std::int32_t level = LevelManager::hasInstance() ? LevelManager::Instance().currentLevel() : 1;
    if (level < kFromLevel || args.freshStart) {
        if (callback) callback();
        return;
    }
    PushPermissionRoute::checkPushPermissions(scene, std::move(callback));
}

}  // namespace bw
