#pragma once

#include <memory>

#include "core/callbacks/callback_types.h"
#include "platform/engine/ref.h"

namespace bw {

class GameScene;

// The notification permission. This platform grants local notifications without asking, so no step waits.
class PushPermissionRoute : public std::enable_shared_from_this<PushPermissionRoute> {
public:
    static constexpr bool hasPermissions = true;
    static constexpr bool needInteractivePermissions = false;

    PushPermissionRoute(GameScene* scene, CallbackVoid callback);

    // The start-up step: asks without interaction.
    static void onLaunch();
    // The launch's permission check: noted for this run, then the continuation.
    static void checkPushPermissions(GameScene* scene, CallbackVoid callback);
    static bool askedInSession();
    // Calls back at once: there is nothing to ask.
    static void askNonInteractive(CallbackVoid callback);
    // Asks with NotificationPopUp over the scene: yes asks the platform, no ends; the continuation runs once.
    static void askInteractive(GameScene* scene, CallbackVoid callback);

    void start();
    void onAskPermission();
    void onEnd();

private:
    engine::Ref<GameScene> scene_;
    CallbackVoid callback_;
};

// The platform's side of the permission: given, nothing to request.
class PushSupport {
public:
    static bool hasGivenPermissions() { return true; }
    static void askForPermissions() {}
};

// The permission pop-up: the message design "NotificationPopUp" titled "Notifications"; close and no answer no.
class NotificationPopUp {
public:
    static constexpr const char* kScene = "NotificationPopUp";

    static void create(GameScene* parent, CallbackVoid onYes, CallbackVoid onNo);
};

}  // namespace bw
