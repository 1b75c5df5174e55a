#pragma once

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "record/player/player_short.h"
#include "screens/shared/avatars/player_avatar_viewer.h"

namespace bw {

// Another player's large avatar: the picture, the experience level on a badge, and a marker while the player
// was seen in the last ten minutes.
class FriendFullAvatar : public engine::Component {
public:
    static constexpr std::int64_t ONLINE_TIME = 600000;

    // The level of the player's experience record (1 when it has none) and the marker by the player's `updated`
    // time against the server clock.
    void setPlayer(const PlayerShort& player);

    engine::Ref<PlayerAvatarViewer> avatarViewer;
    engine::Ref<ui::Label> levelLabel;
    engine::Ref<engine::GameObject> onlineSticker;
};

// Whether a player last updated at `updated` counts as online at `now` (both server milliseconds).
bool isOnlineAt(std::int64_t updated, std::int64_t now);

// The avatar of the side, centred on `object`, with the level badge at its lower left and the marker at its
// upper right; its pictures start at `depth`.
FriendFullAvatar& addFriendFullAvatar(engine::GameObject& object, int side, int depth);

}  // namespace bw
