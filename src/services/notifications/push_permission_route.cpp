#include "services/notifications/push_permission_route.h"

namespace bw {

namespace {

bool askedInThisRun = false;

}  // namespace

void PushPermissionRoute::checkPushPermissions(GameScene* /*scene*/, CallbackVoid callback) {
    askedInThisRun = true;
    if (callback) callback();
}

bool PushPermissionRoute::askedInSession() {
    return askedInThisRun;
}

}  // namespace bw
