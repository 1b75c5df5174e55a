/*
 * Makes a persistent game object that carries the sign-in manager, creates the manager on awake
 * and drives it from the frame update.
 */
#include "session/social/apple_log_in_host.h"

#include "platform/engine/game_object.h"

namespace bw {

AppleLogInHost* AppleLogInHost::create() {
    engine::GameObject* object = engine::GameObject::create("[AppleLogInHost]");
    object->dontDestroyOnLoad();
    return object->addComponent<AppleLogInHost>();
}

void AppleLogInHost::awake() {
    const auto& service = devices::SignInServiceStandIn::current();
    if (service.isCurrentPlatformSupported()) manager_ = service.createManager();
}

void AppleLogInHost::update() {
    // Null on an unsupported platform, where a frame does nothing.
    if (manager_) manager_->update();
}

}  // namespace bw
