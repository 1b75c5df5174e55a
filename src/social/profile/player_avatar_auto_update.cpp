/*
 * Listens to player updates and passes the profile to the avatar viewer on the same object when
 * the avatar id changes; awake finds the components that start then relies on.
 */
#include "social/profile/player_avatar_auto_update.h"

#include "record/holders/api.h"

namespace bw {

void PlayerAvatarAutoUpdate::awake() {
    context_ = gameObject().getComponent<RootSubjectContext>();
    // The subscription in start needs a context, so one is added when the object has none.
    if (!context_) context_ = gameObject().addComponent<RootSubjectContext>();
    avatar_ = gameObject().getComponent<PlayerAvatarViewer>();
    if (PlayerAvatarViewer* viewer = avatar_.get(); viewer && viewer->facebookPhoto)
        viewer->facebookPhoto->putInCache = true;
}

void PlayerAvatarAutoUpdate::start() {
    Api::Instance().playerUpdate().subscribe(
        context_.get(),
        [self = engine::Ref<PlayerAvatarAutoUpdate>(this)](const PlayerPtr& player) {
            PlayerAvatarAutoUpdate* update = self.get();
            // The starting value -1 lets a first record with avatar 0 through.
            if (!update || !player || player->profile->avatar == update->lastAvatar_) return;
            update->lastAvatar_ = player->profile->avatar;
            if (PlayerAvatarViewer* viewer = update->avatar_.get()) viewer->changeAvatar(*player->profile);
        },
        false);
}

}  // namespace bw
