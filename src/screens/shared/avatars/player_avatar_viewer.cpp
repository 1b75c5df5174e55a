/*
 * Shows a player's picture and keeps a button on the same object in step with it. changeAvatar
 * passes the profile's id and photo to setAvatarImage, which first sets a drawn avatar and then,
 * for ids of 0 or less, asks for the photo.
 */
#include "screens/shared/avatars/player_avatar_viewer.h"

#include "platform/engine/log.h"
#include "platform/ui/sprite.h"
#include "shell/resources/global_icon_storage.h"

namespace bw {

void PlayerAvatarViewer::changeAvatar(const PlayerProfile& profile) {
    setAvatarImage(profile.avatar, profile.photo);
}

void PlayerAvatarViewer::setAvatarImage(int avatarId, const std::string& photo) {
    const GlobalIconStorage* icons = GlobalIconStorage::Instance();
    // With no pictures loaded the current one stays, and the photo is not requested either.
    if (icons == nullptr || icons->avatars.empty()) {
        engine::Log::error("[PlayerAvatarViewer] No avatar pictures are loaded");
        return;
    }
    // Set before the photo is requested, so a picture is already there while it loads. An id of -3
    // becomes 0.
    setAvatar(icons->getDefaultAvatar(avatarId > 0 ? avatarId : 0));
    if (avatarId <= 0 && facebookPhoto) facebookPhoto->setSpriteUrl(photo);
}

void PlayerAvatarViewer::setAvatar(std::string_view sprite) {
    if (WebSprite* photo = facebookPhoto.get()) {
        if (ui::Sprite* shown = photo->showSpriteAt.get()) shown->setSprite(sprite);
    }
    if (ui::Button* clickable = button()) {
        // A button has a sprite per state; setting just one would bring back the old picture on a
        // press.
        for (const ui::ButtonState state :
             {ui::ButtonState::Normal, ui::ButtonState::Pressed, ui::ButtonState::Disabled})
            clickable->setStateSprite(state, sprite);
    }
}

ui::Button* PlayerAvatarViewer::button() {
    // The lookup runs once and a miss is remembered too, so a button added after the first call is
    // not found.
    if (!buttonLookedUp_) {
        buttonLookedUp_ = true;
        button_ = gameObject().getComponent<ui::Button>();
    }
    return button_.get();
}

PlayerAvatarViewer& addPlayerAvatarViewer(engine::GameObject& object, int side, int depth) {
    auto* picture = object.addComponent<ui::Sprite>();
    picture->setSize(side, side);
    picture->setDepth(depth);
    auto* photo = object.addComponent<WebSprite>();
    // The photo is shown on the same sprite that carries the drawn avatar.
    photo->showSpriteAt = picture;
    auto* viewer = object.addComponent<PlayerAvatarViewer>();
    viewer->facebookPhoto = photo;
    return *viewer;
}

}  // namespace bw
