#pragma once

#include "core/callbacks/callback_types.h"

namespace bw {

class GameScene;

// The notification permission. The desktop grants local notifications without asking, so no step waits.
class PushPermissionRoute {
public:
    // Asks for the permission without interaction at the first log-in.
    static void onLaunch() {}
    // The launch's permission check: noted for this run, then the continuation.
    static void checkPushPermissions(GameScene* scene, CallbackVoid callback);
    static bool askedInSession();
};

}  // namespace bw
