#pragma once

#include "core/runtime/manager.h"
#include "platform/async/task.h"
#include "shell/loading/i_loading_task_v2.h"
#include "social/friends/api_friends_records.h"
#include "social/friends/friends_list.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

// The player's friends: social-network friends and game friends, and other players offered as random friends.
// Loaded from the game server at every server connection (the fork "LoadFriends"); the ids of all friends are
// kept in the enciphered store for the tournament's match making. Dropped at re-login; a load in flight keeps
// its own instance and, once that is no longer current, leaves the requests manager alone.
class FriendsManager : public Manager<FriendsManager> {
public:
    static constexpr std::int32_t MAX_FRIENDS = 15;
    static constexpr std::string_view STORAGE_FRIENDS_KEY = "in_game_friends_ids";
    static constexpr std::int32_t kDrawnAvatars = 8;

    // The friends screens and the friends tutorial: the build's friends switch.
    static bool isFeatureEnabled();

    // A player without a picture (avatar 0, no photo) gets a drawn avatar, 1 to 8.
    void init() override;

    bool areFriendsLoaded() const { return areFriendsLoaded_; }
    const FriendsList& friends() const { return friends_; }
    // The social-network friends and the game friends.
    const std::vector<PlayerShortPtr>& gameFriends() const { return friends_.allFriends; }
    std::int32_t getTotalFriends() const { return static_cast<std::int32_t>(friends_.allFriends.size()); }
    std::int32_t getGameFriendsCount() const { return static_cast<std::int32_t>(friends_.gameFriends.size()); }
    // The random friends in turn, from the first again after the last; none without any.
    PlayerShortPtr getRandomFriend();

    static bool isFbFriend(const PlayerShort& player) { return player.socialAccount != nullptr; }
    static bool isMe(const PlayerShort& player);
    bool canDeleteFriend(const PlayerShort& player) const;
    bool isPlayerValidToAddAsFriend(const PlayerShort& player) const;
    bool canAddFriend(const PlayerShort& player) const;
    bool canAddFriendIfHasSlots(const PlayerShort& player) const { return isPlayerValidToAddAsFriend(player); }

    async::Task<void> sendFriendRequest(std::shared_ptr<const PlayerShort> player);
    // Deletes on the server (whatever it answers) and locally.
    async::Task<void> deleteFriend(std::shared_ptr<const PlayerShort> player);
    // True when the friend was added; a full list (here or at the sender) shows a toast.
    async::Task<bool> confirmFriendRequest(RequestInfo request);
    async::Task<void> forceReloadFriends();
    // Runs only when a reload was asked for; one asked while another runs waits for it.
    async::Task<void> reloadFriends();
    async::Task<void> ensureFriendsLoaded();
    async::Task<void> loadSocialFriends();
    async::Task<void> loadGameFriends();
    // The stored friend ids; empty when none are stored.
    static async::Task<std::vector<std::string>> readFriendsFromStorage();
    void writeFriendsToStorage() const;

    // The fork "LoadFriends" of every server connection.
    static ILoadingTaskV2Ptr getLoadFriendsInBackgroundTask();

    void fixSocialFriends(const std::vector<PlayerShortPtr>& list) const;
    void appendSocialFriendToPlayer(PlayerShort& player) const;

private:
    static bool contains(const std::vector<PlayerShortPtr>& list, const PlayerShort& player);
    static void showToast(std::string_view text);

    bool areFriendsLoaded_ = false;
    std::map<std::string, SocialFriend> socialFriends_;
    FriendsList friends_;
    std::size_t nextRandomFriend_ = 0;
    bool friendsReloadRequired_ = false;
    bool isReloadInProgress_ = false;
};

}  // namespace bw
