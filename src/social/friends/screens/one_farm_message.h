#pragma once

#include <string_view>
#include <vector>

#include "core/callbacks/engine_event.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "screens/economy/rewards/merge_item_prize_viewer.h"
#include "screens/shared/avatars/player_avatar_viewer.h"
#include "shell/widgets/gg_button.h"
#include "shell/widgets/state_layout.h"
#include "social/friends/api_friends_records.h"

namespace bw {

// One incoming request's row of the messages tab: the sender, what the request says, its prize, and the accept
// and decline buttons.
class OneFarmMessage : public engine::Component {
public:
    enum class FarmMessageType { NewLife = 0, BeFriends = 2, SendLife = 3 };

    struct Params {
        RequestInfo request;
    };

    // "ask-energy": SendLife; "send-energy": NewLife; "friend-request" and any other type: BeFriends.
    static FarmMessageType getDesign(std::string_view requestType);

    void createRow(Params params);
    const RequestInfo& request() const { return myParms_.request; }

    engine::Ref<StateLayout> farmMessageTypeLayout;
    std::vector<engine::Ref<GGButton>> acceptButtons;
    std::vector<engine::Ref<GGButton>> declineButtons;
    engine::Ref<ui::Label> titleLabel;
    engine::Ref<ui::Label> descriptionLabel;
    engine::Ref<MergeItemPrizeViewer> prizeViewer;
    engine::Ref<PlayerAvatarViewer> avatarViewer;
    EngineEvent<OneFarmMessage&> signalAcceptClick;
    EngineEvent<OneFarmMessage&> signalCancelClick;

private:
    Params myParms_;
};

std::string_view stateName(OneFarmMessage::FarmMessageType type);

}  // namespace bw
