/*
 * Opens the edit-profile window, fills its labels from the current player record and leads on to
 * the name and avatar windows. Control runs in a loop: a child window opens on this one's parent
 * scene, this one hides, and the child's close callback builds a new edit window. The callback
 * given at the start is kept in chainClose_ and handed on each round, so it outlives the window
 * that first received it.
 */
#include "social/profile/edit_profile_pop_up.h"

#include <utility>

#include "core/translation/translation.h"
#include "platform/ui/markup.h"
#include "record/holders/api.h"
#include "record/player/player_short_extensions.h"
#include "shell/scenes/game_scene.h"
#include "social/profile/player_avatar_pop_up.h"

namespace bw {

void EditProfilePopUp::createPopUp(GameScene* parent, CallbackVoid onCloseCallback) {
    openPopUp<EditProfilePopUp>(parent, kScene, [onClose = std::move(onCloseCallback)](EditProfilePopUp* popUp) {
        if (!popUp) {
            // A window that could not be opened counts as closed, so a caller waiting on the
            // callback still continues.
            if (onClose) onClose();
            return;
        }
        popUp->init(onClose);
        if (onClose) popUp->signalOnClose().addListener(onClose);
    });
}

void EditProfilePopUp::init(CallbackVoid onCloseCallback) {
    chainClose_ = std::move(onCloseCallback);
    setTitle(Translation::_("Edit Profile"));
    updatePlayer();
    const engine::Ref<EditProfilePopUp> self(this);
    if (GGButton* button = playerNameButton.get()) {
        button->signalOnClick().addListener([self] {
            if (EditProfilePopUp* popUp = self.get()) popUp->openNamePopUp(ChangePlayerNamePopUp::Mode::ChangeNickname);
        });
    }
    if (GGButton* button = dogNameButton.get()) {
        button->signalOnClick().addListener([self] {
            if (EditProfilePopUp* popUp = self.get()) popUp->openNamePopUp(ChangePlayerNamePopUp::Mode::ChangePetName);
        });
    }
    if (GGButton* button = avatarButton.get()) {
        button->signalOnClick().addListener([self] {
            if (EditProfilePopUp* popUp = self.get()) popUp->openAvatarPopUp();
        });
    }
}

void EditProfilePopUp::updatePlayer() {
    const PlayerPtr& player = Api::Instance().currentPlayer();
    if (ui::Label* label = playerName.get()) {
        const std::string name = player ? PlayerShortExtensions::getDialogName(*player) : std::string();
        // A missing player and an empty name end in the same fallback. A real name is escaped so
        // that markup characters typed into it show as plain text.
        label->setText(name.empty() ? Translation::_("Friend") : ui::escapeMarkup(name));
    }
    if (ui::Label* label = dogName.get()) {
        const std::string name = player ? player->profile->petName : std::string();
        label->setText(name.empty() ? Translation::_("Dog") : ui::escapeMarkup(name));
    }
}

void EditProfilePopUp::openNamePopUp(ChangePlayerNamePopUp::Mode mode) {
    // The closure holds its own copy of the chain callback, because this window may be gone when
    // the name window closes; the label refresh is then skipped and the reopening still happens.
    ChangePlayerNamePopUp::createPopUp(parentScene(), mode,
                                       [self = engine::Ref<EditProfilePopUp>(this), chain = chainClose_] {
                                           if (EditProfilePopUp* popUp = self.get()) popUp->updatePlayer();
                                           reopenPopUp(chain);
                                       });
    hide();
}

void EditProfilePopUp::openAvatarPopUp() {
    PlayerAvatarPopUp::createPopUp(parentScene(), [chain = chainClose_] { reopenPopUp(chain); });
    hide();
}

void EditProfilePopUp::reopenPopUp(CallbackVoid onCloseCallback) {
    // The scene is looked up at closing time, as it may differ from the one the child was opened
    // on.
    createPopUp(GameScene::activeScene(), std::move(onCloseCallback));
}

}  // namespace bw
