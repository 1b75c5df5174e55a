#pragma once

#include "core/callbacks/callback_types.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "shell/popups/pop_up.h"
#include "shell/widgets/gg_button.h"
#include "social/profile/change_player_name_pop_up.h"

namespace bw {

// "EditProfilePopUp": the player's name and the dog's name, with the ways to change them and the avatar. The
// name and avatar windows it opens bring a fresh edit-profile window back when they close; closing that one
// runs the close callback the chain was started with.
class EditProfilePopUp : public PopUp {
public:
    static constexpr const char* kScene = "EditProfilePopUp";

    // `onCloseCallback`, when given, runs on the window's close signal.
    static void createPopUp(GameScene* parent, CallbackVoid onCloseCallback);

    void init(CallbackVoid onCloseCallback);
    // The labels show the names, or the translated "Friend" and "Dog" when a name is empty.
    void updatePlayer();

    engine::Ref<GGButton> playerNameButton;
    engine::Ref<GGButton> dogNameButton;
    engine::Ref<GGButton> avatarButton;
    engine::Ref<ui::Label> dogName;
    engine::Ref<ui::Label> playerName;

private:
    void openNamePopUp(ChangePlayerNamePopUp::Mode mode);
    void openAvatarPopUp();
    // A new edit-profile window on the active scene with the chain's close callback.
    static void reopenPopUp(CallbackVoid onCloseCallback);

    CallbackVoid chainClose_;
};

}  // namespace bw
