#pragma once

#include "core/json/json_object.h"
#include "game/economy/wallet/full_price_list.h"
#include "gameserver/friends_service.h"
#include "gameserver/grant_rules.h"
#include "gameserver/player_database.h"
#include "gameserver/tournament_service.h"
#include "record/actions/pending_action_registry.h"
#include "record/api/endpoint_records.h"
#include "record/player/player.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bw::gameserver {

struct EndpointSettings {
    std::string passPhrase;
    std::string deviceSalt;
    // The server's own secret: social credentials are accepted only with a token made with it (socialTokenOf);
    // none is accepted while it is empty.
    std::string socialTokenSecret;
    // Deciphered request texts beyond this size are refused.
    std::size_t maxRequestTextBytes = 16 * 1024 * 1024;
    // Development servers apply cheat actions; others refuse them.
    bool cheatsAllowed = false;
    JSONObject priceList;
    JSONObject remoteConfig;
    // The game's data folder, whose worlds' stories the grant checks read.
    std::filesystem::path gameData = BW_PACKAGED_DATA_DIR;
    // Server milliseconds since 1970.
    std::function<std::int64_t()> clock;
};

struct HttpReply {
    int status = 200;
    std::string body;
};

// The endpoints of the game-server protocol, without the HTTP transport. Each answer is enciphered under the
// request's id. A body that cannot be deciphered gets an HTTP error; one that is not a JSON object in UTF-8,
// cannot be authorised, carries a parcel the server refuses or would grow a record past its limits gets an
// error envelope; a failed request changes no record. Requests for different players run side by side.
class GameEndpoints {
public:
    GameEndpoints(PlayerDatabase& database, EndpointSettings settings);

    HttpReply handle(std::string_view path, std::string_view requestId, std::string_view authorization,
                     std::string_view body);

private:
    struct Answer {
        bool success = false;
        std::optional<JSONObject> data;
        std::string errorMessage;
        // The id of the parcel a refused batch was refused for, as the error's "parcelId".
        std::optional<std::string> refusedParcel;
    };
    static Answer refused(std::string message) { return Answer{false, std::nullopt, std::move(message), {}}; }
    static Answer answered(JSONObject data) { return Answer{true, std::move(data), {}, {}}; }

    // A record as it is answered and as it is stored.
    struct StoredPlayer {
        JSONObject json;
        std::string text;
    };
    // What applying a batch of parcels changed, for the log line written once the player's lock is released.
    struct AppliedParcels {
        std::vector<std::string> newIds;
        // New parcels of actions the server does not know: marked, not applied, kept in the database.
        std::vector<const PendingActionParcel*> unknown;
        int applied = 0;
        int repeated = 0;
        std::size_t total = 0;
        std::vector<std::string> spentReceipts;
        std::optional<GrantBudget> budget;
    };

    // A path of the protocol and the member that answers its requests.
    struct Endpoint {
        std::string_view path;
        Answer (GameEndpoints::*answer)(std::string_view authorization, const JSONObject& data);
    };
    static const std::array<Endpoint, 13> kEndpoints;
    // The endpoint of the path, or none.
    static const Endpoint* endpointAt(std::string_view path);
    // The request's "data" object (empty when absent), or none when the text is not a JSON object in UTF-8.
    static std::optional<JSONObject> requestData(std::string_view text);
    Answer authenticate(std::string_view authorization, const JSONObject& data);
    Answer updateMe(std::string_view authorization, const JSONObject& data);
    Answer resetProgress(std::string_view authorization, const JSONObject& data);
    Answer mergeProfile(std::string_view authorization, const JSONObject& data);
    Answer appleToken(std::string_view authorization, const JSONObject& data);
    // The friends endpoints: the caller is the player of the token, never one the body names.
    Answer getFriends(std::string_view authorization, const JSONObject& data);
    Answer getRequests(std::string_view authorization, const JSONObject& data);
    Answer sendRequest(std::string_view authorization, const JSONObject& data);
    Answer deleteFriend(std::string_view authorization, const JSONObject& data);
    Answer confirmRequests(std::string_view authorization, const JSONObject& data);
    Answer confirmFriendRequest(std::string_view authorization, const JSONObject& data);
    // The player of the bearer token, or none.
    std::optional<std::string> tokenPlayer(std::string_view authorization);
    // The service's answer for the token's player; "unauthorized" without one.
    template <typename Work>
    Answer forTokenPlayer(std::string_view authorization, Work&& work);
    // The weekend tournament's opponents or players, for the token's player.
    Answer tournamentPlayers(std::string_view authorization, const JSONObject& data);
    // The store stand-in's charge of a product the price list sells: recorded, answered with its receipt id.
    Answer storeCharge(std::string_view authorization, const JSONObject& data);

    // The device user of the first device credentials whose token checks, or none.
    std::optional<std::string> checkedDeviceUser(const std::optional<AuthenticationInformation>& information) const;
    // The first social credentials, when their token is the provider's for their user; else none.
    const SocialAuthData* checkedSocialCredentials(const std::optional<AuthenticationInformation>& information) const;
    static std::optional<std::string> bearerToken(std::string_view authorization);
    // The refusal of a batch with a parcel the server refuses, naming the first such parcel; none when it may be
    // applied.
    std::optional<Answer> parcelsRefusal(const std::optional<Parcels>& parcels) const;
    PlayerPtr loadPlayer(PlayerDatabase::Transaction& transaction, const std::string& playerId) const;
    // The device's player, created (with its first record) when the device is new.
    std::string playerOfDevice(const std::string& deviceUser);
    // The stored form of the record, or none (with the reason) when it passes the record limits.
    std::optional<StoredPlayer> storedForm(const Player& player, std::string& refusal) const;
    // Applies the parcels the player has not applied before; the caller holds the player's lock.
    AppliedParcels applyParcels(Player& player, const std::optional<Parcels>& parcels);
    static void markApplied(PlayerDatabase::Transaction& transaction, const std::string& playerId,
                            const AppliedParcels& parcels);
    static void logApplied(const std::string& playerId, const AppliedParcels& parcels);
    std::string envelope(const Answer& answer) const;

    PlayerDatabase& database_;
    EndpointSettings settings_;
    std::shared_ptr<const FullPriceList> priceList_;
    PendingActionRegistry registry_;
    GrantRules grants_;
    FriendsService friends_;
    TournamentService tournament_;
};

}  // namespace bw::gameserver
