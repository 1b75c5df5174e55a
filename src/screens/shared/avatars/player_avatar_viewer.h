#pragma once

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/button.h"
#include "record/player/player_profile.h"
#include "shell/views/web_sprite.h"

namespace bw {

// A player's picture: a drawn avatar by id, or the social photo loaded over avatar picture 0.
class PlayerAvatarViewer : public engine::Component {
public:
    void changeAvatar(const PlayerProfile& profile);
    // Avatar picture avatarId when it is above 0; otherwise picture 0 with the photo loaded over it (an empty or
    // unchanged address loads nothing). An id beyond the pictures shows picture 0.
    void setAvatarImage(int avatarId, const std::string& photo);
    // The picture shows the sprite; a button on the same object shows it in every state.
    void setAvatar(std::string_view sprite);

    engine::Ref<WebSprite> facebookPhoto;

private:
    ui::Button* button();

    bool buttonLookedUp_ = false;
    engine::Ref<ui::Button> button_;
};

// A square avatar view of the side on the object: its picture, the web image over it and the viewer.
PlayerAvatarViewer& addPlayerAvatarViewer(engine::GameObject& object, int side, int depth);

}  // namespace bw
