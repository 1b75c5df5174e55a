#include "record/actions/social_actions.h"

#include "record/actions/pending_action_registry.h"
#include "record/player/player.h"

namespace bw {

void setProfileAvatar(Player& player, std::int32_t avatar) {
    player.profile->avatar = avatar < 0 ? 1 : avatar;
}

std::shared_ptr<ChangeAvatarAction> ChangeAvatarAction::fromParams(const JSONObject& params) {
    return std::make_shared<ChangeAvatarAction>(params.getInt("avatar"));
}

JSONObject ChangeAvatarAction::getActionParams() const {
    JSONObject params;
    params.set("avatar", avatar);
    return params;
}

void ChangeAvatarAction::updatePlayer(Player& player) {
    setProfileAvatar(player, avatar);
}

void registerSocialActions(PendingActionRegistry& registry) {
    registry.add<ChangeAvatarAction>();
}

}  // namespace bw
