/*
 * Lets the player pick an avatar, with slot 0 reserved for the social photo. A click travels from
 * the slot's button through signalOnButtonClick to onClick, which either selects the avatar and
 * closes the window or starts a social login. The selection lives in selected_ and is not sent on
 * click: the close signal queues it, so closing without a choice queues the current value. The
 * slots must be in allButtons before init runs.
 */
#include "social/profile/player_avatar_pop_up.h"

#include <memory>
#include <utility>

#include "core/translation/translation.h"
#include "record/actions/social_actions.h"
#include "record/holders/api.h"
#include "record/pending/api_pending_actions.h"
#include "session/auth/api_auth.h"
#include "session/social/fb_login_manager.h"
#include "session/social/social_login_route.h"
#include "shell/resources/global_icon_storage.h"

namespace bw {

std::string_view stateName(PlayerAvatarPopUp::FacebookLayout state) {
    return state == PlayerAvatarPopUp::FacebookLayout::WithFacebook ? "WithFacebook" : "NoFacebook";
}

void OneAvatarButton::showChechMark() {
    if (engine::GameObject* mark = checkMark.get()) mark->setActive(true);
}

void OneAvatarButton::hideChechMark() {
    if (engine::GameObject* mark = checkMark.get()) mark->setActive(false);
}

void OneAvatarButton::onAvatarClick() {
    // The id goes out first, so the pop-up has already handled the choice when the plain click
    // signal follows.
    signalOnButtonClick.invoke(avatarId);
    signalOnAvatarClick.invoke();
}

void OneAvatarButton::start() {
    if (GGButton* button = avatar.get()) {
        button->signalOnClick().addListener([self = engine::Ref<OneAvatarButton>(this)] {
            if (OneAvatarButton* alive = self.get()) alive->onAvatarClick();
        });
    }
}

void PlayerAvatarPopUp::createPopUp(GameScene* parent, CallbackVoid onCloseCallback) {
    openPopUp<PlayerAvatarPopUp>(parent, kScene, [onClose = std::move(onCloseCallback)](PlayerAvatarPopUp* popUp) {
        if (!popUp) {
            if (onClose) onClose();
            return;
        }
        popUp->init();
        if (onClose) popUp->signalOnClose().addListener(onClose);
    });
}

void PlayerAvatarPopUp::init() {
    const engine::Ref<PlayerAvatarPopUp> self(this);
    for (std::size_t i = 0; i < allButtons.size(); ++i) {
        OneAvatarButton* button = allButtons[i].get();
        if (!button) continue;
        // The position in allButtons becomes the id, so the order of the list decides which avatar
        // a slot stands for.
        button->avatarId = static_cast<std::int32_t>(i);
        if (button->avatarId == selected_) {
            button->showChechMark();
        } else {
            button->hideChechMark();
        }
        button->signalOnButtonClick.addListener([self](std::int32_t id) {
            if (PlayerAvatarPopUp* popUp = self.get()) popUp->onClick(id);
        });
    }
    // Slot 0 is the starting choice and stays so without a player record. With profile avatar 3,
    // selected_ goes from -1 to 0 and then to 3, and the check mark moves along with it.
    if (selected_ <= 0) setSelectedAvatar(0);
    updateFacebookPhotoMode();
    const PlayerPtr& player = Api::Instance().currentPlayer();
    if (player) setSelectedAvatar(player->profile->avatar);
    signalOnClose().addListener([self] {
        if (PlayerAvatarPopUp* popUp = self.get()) popUp->sendAction();
    });
}

void PlayerAvatarPopUp::start() {
    setTitle(Translation::_("Avatars"));
}

bool PlayerAvatarPopUp::isValidPosition(std::int32_t position) const {
    // The sign is tested before the cast, since -1 would turn into a huge unsigned index. An empty
    // reference in the list also counts as invalid.
    return position >= 0 && static_cast<std::size_t>(position) < allButtons.size() &&
           allButtons[static_cast<std::size_t>(position)];
}

void PlayerAvatarPopUp::setSelectedAvatar(std::int32_t value) {
    if (value == selected_) return;
    if (isValidPosition(selected_)) allButtons[static_cast<std::size_t>(selected_)]->hideChechMark();
    if (isValidPosition(value)) allButtons[static_cast<std::size_t>(value)]->showChechMark();
    // The value is stored even when no slot matches it; then no check mark shows, but sendAction
    // still queues that id.
    selected_ = value;
}

void PlayerAvatarPopUp::onClick(std::int32_t id) {
    // The photo slot can be chosen only with a social login. Without one the click starts the
    // login, and its end merely refreshes the slot: the selection stays and the window remains
    // open.
    if (id != 0 || ApiAuth::Instance().isSocialLoggedIn()) {
        onNormalAvatarClick(id);
        return;
    }
    if (!FBLoginManager::Instance().isFacebookAllowed()) return;
    SocialLoginRoute::logIn(LogInProvider::Any, [self = engine::Ref<PlayerAvatarPopUp>(this)](bool) {
        if (PlayerAvatarPopUp* popUp = self.get()) popUp->updateFacebookPhotoMode();
    });
}

void PlayerAvatarPopUp::onNormalAvatarClick(std::int32_t id) {
    setSelectedAvatar(id);
    signalOnAvatarClick.invoke();
    hideInitiated();
}

void PlayerAvatarPopUp::updateFacebookPhotoMode() {
    // The layout with the photo row is the starting point; the last branch below switches it back
    // when there is nothing to offer.
    if (StateLayout* layout = facebookLayout.get()) layout->setState(stateName(FacebookLayout::WithFacebook));
    WebSprite* photo = facebookPhoto.get();
    if (!photo) return;
    if (ApiAuth::Instance().isSocialLoggedIn()) {
        // The default picture goes in before the photo address, so the slot has an image even
        // without a player record.
        if (const GlobalIconStorage* icons = GlobalIconStorage::Instance(); icons && !icons->avatars.empty()) {
            if (ui::Sprite* shown = photo->showSpriteAt.get()) shown->setSprite(icons->getDefaultAvatar(0));
        }
        photo->putInCache = true;
        const PlayerPtr& player = Api::Instance().currentPlayer();
        if (player) photo->setSpriteUrl(player->profile->photo);
    } else if (FBLoginManager::Instance().isFacebookAllowed() && !ApiAuth::Instance().isLoggedIn()) {
        // Connecting is offered only to a player with no login at all; one logged in by a
        // non-social way falls to the branch that hides the slot.
        if (ui::Sprite* shown = photo->showSpriteAt.get()) shown->setSprite(avatarConnectToFacebook);
    } else {
        photo->gameObject().setActive(false);
        if (StateLayout* layout = facebookLayout.get()) layout->setState(stateName(FacebookLayout::NoFacebook));
    }
}

void PlayerAvatarPopUp::sendAction() {
    ApiPendingActions::Instance().addAction(std::make_shared<ChangeAvatarAction>(selected_),
                                            PendingActionMode::SaveImmediately);
}

}  // namespace bw
