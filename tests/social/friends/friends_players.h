#pragma once

#include "record/holders/api.h"
#include "record/holders/local_api.h"
#include "record/pending/api_pending_actions.h"
#include "session/api/api_v2.h"
#include "social/friends/api_friends.h"
#include "social/friends/friends_manager.h"
#include "social/friends/requests_manager.h"
#include "support/server/game_server_harness.h"

#include <memory>
#include <string>

namespace bw::test {

// One player of a local game server: its client and its own friends and requests managers.
struct FriendsPlayer {
    FriendsPlayer(FrameLoop& loop, const std::string& baseUrl, std::string deviceId)
        : client(loop, baseUrl), device(std::move(deviceId)) {}

    // Logs the device in and publishes its record.
    ApiAuthenticateResult logIn() { return client.loop.run(client.api.authenticate(client.deviceCredentials(device))); }
    std::string id() const { return client.queue.api.currentPlayer()->fullId.value_or(""); }
    // The game's holders, client and managers are this player's until another acts.
    void act() {
        Api::installForTests(&client.queue.api);
        LocalApi::installForTests(&client.queue.localApi);
        ApiPendingActions::installForTests(&client.queue.pending);
        ApiV2::installForTests(&client.api);
        FriendsManager::installForTests(friends.get());
        RequestsManager::installForTests(requests.get());
    }

    ClientHarness client;
    std::string device;
    std::shared_ptr<FriendsManager> friends = std::make_shared<FriendsManager>();
    std::shared_ptr<RequestsManager> requests = std::make_shared<RequestsManager>();
};

// Gives the game's slots back when a test ends; the process-wide outgoing buffer starts empty.
struct FriendsSlotsScope {
    FriendsSlotsScope() { ApiFriends::installForTests(nullptr); }
    ~FriendsSlotsScope() {
        RequestsManager::installForTests(nullptr);
        FriendsManager::installForTests(nullptr);
        ApiV2::installForTests(nullptr);
        ApiPendingActions::installForTests(nullptr);
        LocalApi::installForTests(nullptr);
        Api::installForTests(nullptr);
        ApiFriends::installForTests(nullptr);
    }
};

}  // namespace bw::test
