#pragma once

#include "record/pending/pending_action.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace bw {

class PendingActionRegistry;
class Player;

// The replay rule of the avatar change: the profile's avatar becomes the given one, 1 when it is negative.
void setProfileAvatar(Player& player, std::int32_t avatar);

// "social.change-avatar" "1.0" {"avatar"}: the player's avatar picture. None replaces another.
class ChangeAvatarAction : public PendingAction {
public:
    static constexpr const char* kActionId = "social.change-avatar";
    static constexpr const char* kApiVersion = "1.0";

    explicit ChangeAvatarAction(std::int32_t avatar = 1) : avatar(avatar) {}
    static std::shared_ptr<ChangeAvatarAction> fromParams(const JSONObject& params);

    std::int32_t avatar = 1;

    std::string actionId() const override { return kActionId; }
    std::string apiVersion() const override { return kApiVersion; }
    JSONObject getActionParams() const override;
    void updatePlayer(Player& player) override;
};

// "social.change-nickname" "1.0" {"nick", "petName"}: both names, always sent together. None replaces another.
// The replay keeps the first kMaxNameCharacters characters of each name, up to its first byte that is not UTF-8.
class ChangeNicknameAction : public PendingAction {
public:
    static constexpr const char* kActionId = "social.change-nickname";
    static constexpr const char* kApiVersion = "1.0";
    static constexpr std::size_t kMaxNameCharacters = 20;

    ChangeNicknameAction(std::string nickname = {}, std::string petName = {})
        : nickname(std::move(nickname)), petName(std::move(petName)) {}
    static std::shared_ptr<ChangeNicknameAction> fromParams(const JSONObject& params);
    // The first `count` characters of the text, ending before its first byte that is not UTF-8.
    static std::string firstCharacters(std::string_view text, std::size_t count);

    std::string nickname;
    std::string petName;

    std::string actionId() const override { return kActionId; }
    std::string apiVersion() const override { return kApiVersion; }
    JSONObject getActionParams() const override;
    void updatePlayer(Player& player) override;
};

// Teaches a registry to rebuild the social actions from their parcels (the game server replays them).
void registerSocialActions(PendingActionRegistry& registry);

}  // namespace bw
