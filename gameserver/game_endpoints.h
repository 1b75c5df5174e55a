#pragma once

#include "core/json/json_object.h"
#include "gameserver/player_database.h"
#include "server/actions/pending_action_registry.h"
#include "server/api/endpoint_records.h"
#include "server/player/player.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace bw::gameserver {

struct EndpointSettings {
    std::string passPhrase;
    std::string deviceSalt;
    // Social credentials are accepted only with a token signed with it; none is accepted while it is empty.
    std::string socialTokenSalt;
    // Deciphered request texts beyond this size are refused.
    std::size_t maxRequestTextBytes = 16 * 1024 * 1024;
    JSONObject priceList;
    JSONObject remoteConfig;
    // Server milliseconds since 1970.
    std::function<std::int64_t()> clock;
};

struct HttpReply {
    int status = 200;
    std::string body;
};

// The endpoints of the game-server protocol, without the HTTP transport. Each answer is enciphered under the
// request's id. A body that cannot be deciphered gets an HTTP error; one that cannot be parsed or authorised
// gets an error envelope; a failed request changes no record.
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
    };
    static Answer refused(std::string message) { return Answer{false, std::nullopt, std::move(message)}; }
    static Answer answered(JSONObject data) { return Answer{true, std::move(data), {}}; }

    // None for a path that is not an endpoint.
    std::optional<Answer> dispatch(std::string_view path, std::string_view authorization, const JSONObject& data);
    Answer authenticate(const JSONObject& data);
    Answer updateMe(std::string_view authorization, const JSONObject& data);
    Answer resetProgress(std::string_view authorization);
    Answer mergeProfile(std::string_view authorization, const JSONObject& data);
    Answer appleToken(std::string_view authorization, const JSONObject& data);

    // The device user of the first device credentials whose token checks, or none.
    std::optional<std::string> checkedDeviceUser(const std::optional<AuthenticationInformation>& information) const;
    // The first social credentials, when their token is the provider's for their user; else none.
    const SocialAuthData* checkedSocialCredentials(const std::optional<AuthenticationInformation>& information) const;
    static std::optional<std::string> bearerToken(std::string_view authorization);
    PlayerPtr loadPlayer(PlayerDatabase::Transaction& transaction, const std::string& playerId) const;
    void savePlayer(PlayerDatabase::Transaction& transaction, const Player& player) const;
    PlayerPtr createPlayer(PlayerDatabase::Transaction& transaction, const std::string& deviceUser) const;
    void applyParcels(PlayerDatabase::Transaction& transaction, Player& player,
                      const std::optional<Parcels>& parcels) const;
    std::string envelope(const Answer& answer) const;

    PlayerDatabase& database_;
    EndpointSettings settings_;
    PendingActionRegistry registry_ = PendingActionRegistry::withMergePartSaves();
};

}  // namespace bw::gameserver
