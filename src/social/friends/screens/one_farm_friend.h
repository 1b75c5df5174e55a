#pragma once

#include <memory>
#include <string_view>

#include "core/callbacks/engine_event.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "record/player/player_short.h"
#include "screens/shared/avatars/friend_full_avatar.h"
#include "shell/widgets/gg_button.h"
#include "shell/widgets/state_layout.h"

namespace bw {

// One friend's row of the friends tab: the avatar, the name, and the visit, ask and send buttons.
class OneFarmFriend : public engine::Component {
public:
    enum class IconMode { Active = 0, Inactive = 1 };
    enum class ClickFarmFriendMode { AskLife = 0, SendLife = 1, SendGift = 2 };

    struct Params {
        bool canAskLife = true;
        bool canSendLife = true;
        std::shared_ptr<const PlayerShort> friendPlayer;
    };

    void createRow(Params params);
    // Changes the ask icon for AskLife, the send icon for SendLife, nothing for SendGift.
    void setIconMode(ClickFarmFriendMode clickMode, IconMode mode);
    const Params& params() const { return myParms_; }

    engine::Ref<StateLayout> askLifeLayout;
    engine::Ref<StateLayout> sendLifeLayout;
    engine::Ref<GGButton> buttonVisitFriend;
    engine::Ref<GGButton> buttonAskEnergy;
    engine::Ref<GGButton> buttonSendEnergy;
    engine::Ref<engine::GameObject> facebookIcon;
    engine::Ref<ui::Label> farmFriendName;
    engine::Ref<FriendFullAvatar> avatarViewer;
    EngineEvent<OneFarmFriend&> signalOnVisit;
    EngineEvent<OneFarmFriend&> signalOnAskEnergy;
    EngineEvent<OneFarmFriend&> signalOnSendEnergy;

private:
    Params myParms_;
};

std::string_view stateName(OneFarmFriend::IconMode mode);

}  // namespace bw
