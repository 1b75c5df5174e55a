#include "record/actions/social_actions.h"

#include "core/translation/utf8_text.h"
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

std::shared_ptr<ChangeNicknameAction> ChangeNicknameAction::fromParams(const JSONObject& params) {
    return std::make_shared<ChangeNicknameAction>(params.getString("nick").value_or(""),
                                                  params.getString("petName").value_or(""));
}

std::string ChangeNicknameAction::firstCharacters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t taken = 0; taken < count && end < text.size(); ++taken) {
        const auto character = utf8::decodeAt(text, end);
        if (!character) break;
        end += character->length;
    }
    return std::string(text.substr(0, end));
}

JSONObject ChangeNicknameAction::getActionParams() const {
    JSONObject params;
    params.set("nick", nickname);
    params.set("petName", petName);
    return params;
}

void ChangeNicknameAction::updatePlayer(Player& player) {
    player.profile->nickname = firstCharacters(nickname, kMaxNameCharacters);
    player.profile->petName = firstCharacters(petName, kMaxNameCharacters);
}

void registerSocialActions(PendingActionRegistry& registry) {
    registry.add<ChangeAvatarAction>();
    registry.add<ChangeNicknameAction>();
}

}  // namespace bw
