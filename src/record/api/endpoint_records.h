#pragma once

#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "record/api/social_auth_data.h"
#include "record/pending/pending_action_parcel.h"
#include "record/player/api_player.h"

#include <optional>
#include <string>
#include <vector>

namespace bw {

using Parcels = std::vector<PendingActionParcel>;

// The credentials of a log-in or a profile merge.
class AuthenticationInformation : public IJsonSupport {
public:
    std::vector<SocialAuthData> providers;
    std::string platform;
    std::string version;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

// An answer that may carry the player record.
class IResponseWithPlayer {
public:
    virtual ~IResponseWithPlayer() = default;
    std::optional<ApiPlayer> player;
    std::optional<JSONObject> playerJson;

protected:
    // When "player" is present and not null, playerJson becomes that object and player is read from it.
    void readPlayer(const JSONObject& obj);
    void writePlayer(JSONObject& obj) const;
};

class AuthenticateEndpointRequest : public IJsonSupport {
public:
    std::optional<Parcels> pendingActions;
    std::optional<AuthenticationInformation> authenticationInformation;

    void fromJSON(const JSONObject& obj) override;
    // "pendingActions" is an empty array when none were taken.
    JSONObject toJSON() const override;
};

class AuthenticateEndpointResponse : public IJsonSupport, public IResponseWithPlayer {
public:
    std::optional<std::string> accessToken;
    // The economy's price list and the shell's remote configuration package, as their JSON.
    JSONObject priceList;
    bool forceUpdate = false;
    JSONObject remoteConfig;
    std::optional<std::string> countryCode;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

class UpdateEndpointRequest : public IJsonSupport {
public:
    std::optional<Parcels> pendingActions;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

class UpdateEndpointResponse : public IJsonSupport, public IResponseWithPlayer {
public:
    void fromJSON(const JSONObject& obj) override { readPlayer(obj); }
    JSONObject toJSON() const override;
};

class MergeProfileDiff : public IJsonSupport {
public:
    std::optional<std::string> playerId;
    std::int32_t coins = 0;
    std::int32_t crystals = 0;
    std::int32_t level = 0;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

class MergeProfileResult : public IJsonSupport {
public:
    bool merge = false;
    std::optional<std::string> mergedPlayerId;
    std::optional<MergeProfileDiff> currentPlayer;
    std::optional<MergeProfileDiff> previousPlayer;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

class ApiMergeProfileRequest : public IJsonSupport {
public:
    std::optional<AuthenticationInformation> authenticationInformation;
    // JSON null when none.
    std::optional<std::string> preferedId;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

class ApiMergeProfileResponse : public IJsonSupport {
public:
    std::optional<MergeProfileResult> playerMergeProfileResult;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

class ApiAppleTokenRequest : public IJsonSupport {
public:
    std::optional<SocialAuthData> token;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

}  // namespace bw
