/*
 * Runs the permission question as a short chain of callbacks. askInteractive makes a route and
 * shows the pop-up; yes passes through onAskPermission and no goes straight on, and both finish in
 * onEnd, which calls the continuation.
 */
#include "services/notifications/push_permission_route.h"

#include <utility>

#include "core/translation/translation.h"
#include "shell/popups/message_pop_up.h"
#include "shell/scenes/game_scene.h"

namespace bw {

namespace {

bool& askedInThisRun() {
    // Per-run state: the permission is checked once per run of the program.
    static bool asked = false;
    return asked;
}

}  // namespace

PushPermissionRoute::PushPermissionRoute(GameScene* scene, CallbackVoid callback)
    : scene_(scene), callback_(std::move(callback)) {}

void PushPermissionRoute::onLaunch() {
    askNonInteractive([] {});
}

void PushPermissionRoute::checkPushPermissions(GameScene* /*scene*/, CallbackVoid callback) {
    // Set before the continuation runs, so askedInSession is already true inside it.
    askedInThisRun() = true;
    if (callback) callback();
}

bool PushPermissionRoute::askedInSession() {
    return askedInThisRun();
}

void PushPermissionRoute::askNonInteractive(CallbackVoid callback) {
    if (callback) callback();
}

void PushPermissionRoute::askInteractive(GameScene* scene, CallbackVoid callback) {
    std::make_shared<PushPermissionRoute>(scene, std::move(callback))->start();
}

void PushPermissionRoute::start() {
    // The pop-up's callbacks share ownership and keep the route alive after askInteractive
    // returns. A route that no shared_ptr owns makes shared_from_this throw.
    const auto self = shared_from_this();
    NotificationPopUp::create(
        scene_.get(), [self] { self->onAskPermission(); }, [self] { self->onEnd(); });
}

void PushPermissionRoute::onAskPermission() {
    const auto self = shared_from_this();
    askNonInteractive([self] { self->onEnd(); });
}

void PushPermissionRoute::onEnd() {
    // Emptied before the call, so a second onEnd, for instance from both no and close, does
    // nothing.
    CallbackVoid callback = std::exchange(callback_, nullptr);
    scene_ = nullptr;
    if (callback) callback();
}

void NotificationPopUp::create(GameScene* parent, CallbackVoid onYes, CallbackVoid onNo) {
    MessagePopUp::Params params;
    params.title = Translation::_("Notifications");
    params.onYes = std::move(onYes);
    // Copied here and moved on the next line; in the other order, close would get a moved-from
    // callback.
    params.onClose = onNo;
    params.onNo = std::move(onNo);
    MessagePopUp::createPopUp(parent, kScene, std::move(params));
}

}  // namespace bw
