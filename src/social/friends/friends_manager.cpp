/*
 * Loads the player's friends, decides who may be added or deleted, and sends, confirms and deletes
 * friendships through ApiFriends. A reload goes in a fixed order: the social-network friends, the
 * game server's lists asked for with their ids, the pending requests, then the stored id list.
 * This manager asks RequestsManager to send and refresh, and RequestsManager calls back into
 * confirmFriendRequest() and reloadFriends(). Longer coroutines such as reloadFriends() hold a
 * shared pointer to their instance, so it outlives their waits even when it has been replaced.
 */
#include "social/friends/friends_manager.h"

#include "config/game_features.h"
#include "core/secure/secured_key_value.h"
#include "core/translation/translation.h"
#include "core/utils/u_random.h"
#include "platform/async/scheduler.h"
#include "platform/engine/log.h"
#include "record/actions/social_actions.h"
#include "record/auth/api_user_id.h"
#include "record/holders/api.h"
#include "record/pending/api_pending_actions.h"
#include "session/auth/api_auth.h"
#include "session/social/social.h"
#include "shell/loading/loading_task_v2.h"
#include "shell/scenes/game_scene.h"
#include "social/friends/api_friends.h"
#include "social/friends/friend_analytics.h"
#include "social/friends/request_type.h"
#include "social/friends/requests_manager.h"

#include <algorithm>

namespace bw {

namespace {

FriendSocialId socialIdOf(const SocialFriend& socialFriend) {
    return FriendSocialId("facebook", socialFriend.id);
}

// Gives "" when there is no current player, so callers need no null test.
std::string myId() {
    const PlayerPtr& me = Api::Instance().currentPlayer();
    return me ? me->fullId.value_or("") : "";
}

}  // namespace

bool FriendsManager::isFeatureEnabled() {
    return GameFeatures::friendFeature();
}

void FriendsManager::init() {
    const PlayerPtr& player = Api::Instance().currentPlayer();
    if (!player || player->profile->avatar != 0 || !player->profile->photo.empty()) return;
    // The upper bound is exclusive, so 8 + 1 is needed for avatar 8 to be drawn.
    const std::int32_t avatar = URandom::sharedSource().range(1, kDrawnAvatars + 1);
    ApiPendingActions::Instance().addAction(std::make_shared<ChangeAvatarAction>(avatar),
                                            PendingActionMode::SaveImmediately);
}

PlayerShortPtr FriendsManager::getRandomFriend() {
    const auto& random = friends_.randomFriends;
    if (random.empty()) return nullptr;
    // The test comes before the read because a reload can leave a shorter list: with an index of 5
    // and 3 players it starts again at 0.
    if (nextRandomFriend_ >= random.size()) nextRandomFriend_ = 0;
    return random[nextRandomFriend_++];
}

bool FriendsManager::isMe(const PlayerShort& player) {
    // Two missing ids compare equal, so a player without an id counts as oneself while there is no
    // current player, and can then be neither added nor deleted.
    return player.fullId.value_or("") == myId();
}

bool FriendsManager::contains(const std::vector<PlayerShortPtr>& list, const PlayerShort& player) {
    return std::ranges::any_of(list, [&](const PlayerShortPtr& known) { return known->fullId == player.fullId; });
}

bool FriendsManager::canDeleteFriend(const PlayerShort& player) const {
    // Social-network friends are excluded because they come from the network's own list, not from
    // a friendship made in the game.
    return !isFbFriend(player) && !isMe(player) && contains(friends_.allFriends, player);
}

bool FriendsManager::isPlayerValidToAddAsFriend(const PlayerShort& player) const {
    if (isFbFriend(player) || isMe(player) || contains(friends_.allFriends, player)) return false;
    // RequestData takes the type first and the recipient second; both are strings, so a swap would
    // still compile.
    const RequestData request(std::string(RequestType::FRIEND_REQUEST), player.fullId.value_or(""));
    return RequestsManager::Instance().canSendRequest(request);
}

bool FriendsManager::canAddFriend(const PlayerShort& player) const {
    // Only game friends count towards the limit: with 14 of them one more may be asked, with 15
    // none, however many social-network friends there are.
    return isPlayerValidToAddAsFriend(player) && getGameFriendsCount() < MAX_FRIENDS;
}

async::Task<void> FriendsManager::sendFriendRequest(std::shared_ptr<const PlayerShort> player) {
    const auto keepAlive = weak_from_this().lock();
    if (!player || !canAddFriend(*player) || !isInstanceActive()) co_return;
    auto sending = RequestsManager::sharedInstance()->sendRequest(
        std::make_shared<PlayerShortFriendInfo>(player),
        RequestData(std::string(RequestType::FRIEND_REQUEST), player->fullId.value_or("")), true);
    co_await sending;
    AnalyticsManager::logSocialEvent(SocialAnalyticsEvents::SendFriendRequest);
}

async::Task<void> FriendsManager::deleteFriend(std::shared_ptr<const PlayerShort> player) {
    const auto keepAlive = weak_from_this().lock();
    if (!player) co_return;
    const std::optional<std::string> id = player->fullId;
    // The id is sent before anything is removed, so an exception from the call leaves the local
    // lists as they were.
    auto deleting = ApiFriends::Instance().deleteFriend(id.value_or(""));
    co_await deleting;
    const auto same = [&](const PlayerShortPtr& known) { return known->fullId == id; };
    // allFriends holds its own copies of the pointers, so the player must be erased from it as
    // well as from the list it came from.
    std::erase_if(friends_.socialFriends, same);
    std::erase_if(friends_.gameFriends, same);
    std::erase_if(friends_.allFriends, same);
    writeFriendsToStorage();
}

async::Task<bool> FriendsManager::confirmFriendRequest(RequestInfo request) {
    const auto keepAlive = weak_from_this().lock();
    // Checked before the server call, so a full list leaves the request unconfirmed; the false
    // result also keeps acceptRequests() from closing it.
    if (getGameFriendsCount() >= MAX_FRIENDS) {
        showToast("You have too many friends.");
        co_return false;
    }
    auto confirming = ApiFriends::Instance().confirmFriendRequest(request.requestId);
    switch (co_await confirming) {
        case AddFriendStatus::Success:
            // Only marks the lists as outdated. RequestsManager::acceptRequests() calls
            // reloadFriends() after closing its requests, so several friends accepted together
            // cost one reload.
            friendsReloadRequired_ = true;
            engine::Log::log("Friend added: " + ApiUserId::maskedDeviceId(request.fromId));
            AnalyticsManager::logSocialEvent(SocialAnalyticsEvents::AcceptFriendRequest);
            AnalyticsManager::logFriendAccepted(friendAnalytics(request));
            writeFriendsToStorage();
            co_return true;
        case AddFriendStatus::TooManyFriends:
            showToast("Can't accept request. The player has too many friends.");
            co_return false;
        case AddFriendStatus::Failed:
            break;
    }
    engine::Log::log("Failed: " + ApiUserId::maskedDeviceId(request.fromId));
    co_return false;
}

// The text is the key for the translation; without an active scene nothing is shown.
void FriendsManager::showToast(std::string_view text) {
    if (GameScene* scene = GameScene::activeScene()) scene->showToast(Translation::_(text));
}

async::Task<void> FriendsManager::forceReloadFriends() {
    friendsReloadRequired_ = true;
    auto reloading = reloadFriends();
    co_await reloading;
}

async::Task<void> FriendsManager::reloadFriends() {
    const auto keepAlive = weak_from_this().lock();
    if (!friendsReloadRequired_) co_return;
    // The mark is taken before the wait below, so a reload asked for while another runs is met by
    // that one and does not start a second.
    friendsReloadRequired_ = false;
    if (isReloadInProgress_) {
        while (isReloadInProgress_) co_await async::nextFrame();
        co_return;
    }
    isReloadInProgress_ = true;
    try {
        // The social-network friends must come first, because loadGameFriends() sends the ids
        // collected in socialFriends_.
        auto social = loadSocialFriends();
        co_await social;
        auto game = loadGameFriends();
        co_await game;
        // Re-login can replace the manager during the waits above; an outdated instance must not
        // refresh the requests of the new one.
        if (isInstanceActive()) {
            auto refreshing = RequestsManager::sharedInstance()->refreshPendingRequests();
            co_await refreshing;
        }
    } catch (const std::exception& failure) {
        // The failure is caught here so that isReloadInProgress_ is still cleared below; otherwise
        // callers waiting for it would loop on and no later reload could run.
        engine::Log::error(std::string("[FriendsManager] Friends reload failed: ") + failure.what());
    }
    writeFriendsToStorage();
    isReloadInProgress_ = false;
}

async::Task<void> FriendsManager::ensureFriendsLoaded() {
    // An empty random list also counts as not loaded, so each call reloads while the server offers
    // no random friends.
    if (areFriendsLoaded_ && !friends_.randomFriends.empty()) co_return;
    auto reloading = forceReloadFriends();
    co_await reloading;
}

async::Task<void> FriendsManager::loadSocialFriends() {
    const std::shared_ptr<SocialFriends> source = Social::friends();
    if (!ApiAuth::Instance().isSocialLoggedIn() || !source) co_return;
    auto loading = source->initFriendsAsync();
    co_await loading;
    for (SocialFriend& socialFriend : source->gameFriends()) {
        // The key is built before the move, which may empty the friend's id.
        const std::string key = socialIdOf(socialFriend).key();
        // Entries are added or replaced but not removed, so friends from earlier loads stay in the
        // map.
        socialFriends_.insert_or_assign(key, std::move(socialFriend));
    }
}

async::Task<void> FriendsManager::loadGameFriends() {
    const auto keepAlive = weak_from_this().lock();
    std::vector<FriendSocialId> socialIds;
    for (const auto& [key, socialFriend] : socialFriends_) socialIds.push_back(socialIdOf(socialFriend));
    auto loading = ApiFriends::Instance().getFriends(std::move(socialIds));
    const std::optional<JSONObject> answer = co_await loading;
    // Without an answer the previous lists and the loaded mark stay as they are.
    if (!answer) co_return;
    friends_ = FriendsList::read(*answer, myId());
    areFriendsLoaded_ = true;
    // Runs after each new answer because FriendsList::read() creates new player records, which
    // lack what was attached to the old ones.
    fixSocialFriends(friends_.socialFriends);
}

void FriendsManager::fixSocialFriends(const std::vector<PlayerShortPtr>& list) const {
    for (const PlayerShortPtr& player : list) {
        appendSocialFriendToPlayer(*player);
        if (player->socialAccount && !player->socialAccount->photo.empty()) {
            player->profile->photo = player->socialAccount->photo;
            // Avatar 0 goes with having a photo: a player with avatar 3 and a social photo ends
            // with avatar 0 and that photo.
            player->profile->avatar = 0;
        }
    }
}

// Finds the loaded social friend by the same "provider:user" key that loadSocialFriends() stored.
// Setting socialAccount also makes isFbFriend() true, which bars both adding and deleting the
// player. An account already present is kept.
void FriendsManager::appendSocialFriendToPlayer(PlayerShort& player) const {
    if (player.socialAccount || !player.socialId) return;
    FriendSocialId socialId;
    socialId.fromJSON(player.socialId->json());
    const auto found = socialFriends_.find(socialId.key());
    if (found != socialFriends_.end()) player.socialAccount = std::make_shared<const SocialFriend>(found->second);
}

void FriendsManager::writeFriendsToStorage() const {
    StorageFriends stored;
    for (const PlayerShortPtr& player : friends_.allFriends) stored.friendIds.push_back(player->fullId.value_or(""));
    SecuredKeyValue::writeAsyncLater(std::string(STORAGE_FRIENDS_KEY), stored);
}

async::Task<std::vector<std::string>> FriendsManager::readFriendsFromStorage() {
    auto reading = SecuredKeyValue::readAsync<StorageFriends>(std::string(STORAGE_FRIENDS_KEY));
    const std::optional<StorageFriends> stored = co_await reading;
    co_return stored ? stored->friendIds : std::vector<std::string>();
}

ILoadingTaskV2Ptr FriendsManager::getLoadFriendsInBackgroundTask() {
    // The manager is looked up when the task runs, not when it is created, so a task made before a
    // re-login loads into the instance current at that time.
    return LoadingTaskV2::forkTask(
        LoadingTaskV2::create("LoadFriends", [] { return FriendsManager::sharedInstance()->forceReloadFriends(); }));
}

}  // namespace bw
