#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/callbacks/callback_types.h"
#include "core/callbacks/signals.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/sprite.h"
#include "shell/popups/pop_up.h"
#include "shell/views/web_sprite.h"
#include "shell/widgets/gg_button.h"
#include "shell/widgets/state_layout.h"

namespace bw {

// One avatar to choose: its picture button and the check mark of the chosen one.
class OneAvatarButton : public engine::Component {
public:
    void showChechMark();
    void hideChechMark();
    // Raises signalOnButtonClick with the id, then signalOnAvatarClick.
    void onAvatarClick();

    engine::Ref<engine::GameObject> checkMark;
    engine::Ref<GGButton> avatar;
    SignalVoid signalOnAvatarClick;
    SignalInt signalOnButtonClick;
    std::int32_t avatarId = 0;

protected:
    void start() override;
};

// "PlayerAvatarPopUp": the social photo slot and the drawn avatars; every close queues the selection.
class PlayerAvatarPopUp : public PopUp {
public:
    static constexpr const char* kScene = "PlayerAvatarPopUp";
    static constexpr std::int32_t TOTAL_AVATARS = 8;

    enum class FacebookLayout { WithFacebook, NoFacebook };

    static void createPopUp(GameScene* parent, CallbackVoid onCloseCallback);

    void init();
    void onClick(std::int32_t id);
    std::int32_t selectedAvatar() const { return selected_; }
    void setSelectedAvatar(std::int32_t value);
    void updateFacebookPhotoMode();
    // Queues the selected avatar, also when it is the profile's.
    void sendAction();

    engine::Ref<WebSprite> facebookPhoto;
    std::vector<engine::Ref<OneAvatarButton>> allButtons;
    std::string avatarConnectToFacebook;
    engine::Ref<StateLayout> facebookLayout;
    SignalVoid signalOnAvatarClick;

protected:
    void start() override;

private:
    bool isValidPosition(std::int32_t position) const;
    void onNormalAvatarClick(std::int32_t id);

    std::int32_t selected_ = -1;
};

std::string_view stateName(PlayerAvatarPopUp::FacebookLayout state);

}  // namespace bw
