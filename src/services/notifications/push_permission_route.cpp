#include "services/notifications/push_permission_route.h"

namespace bw {

namespace {

bool& askedInThisRun() {
    // Per-run state: the permission is checked once per run of the program.
    static bool asked = false;
    return asked;
}

}  // namespace

void PushPermissionRoute::checkPushPermissions(GameScene* /*scene*/, CallbackVoid callback) {
    askedInThisRun() = true;
    if (callback) callback();
}

bool PushPermissionRoute::askedInSession() {
    return askedInThisRun();
}

}  // namespace bw
