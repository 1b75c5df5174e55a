#include "record/api/endpoint_records.h"

#include "core/json/json_extensions.h"

namespace bw {

namespace {

JSONArray parcelsArray(const std::optional<Parcels>& parcels) {
    return parcels ? JSONArray::toArray(*parcels) : JSONArray();
}

template <JsonReadableRecord T>
void readOptional(const JSONObject& obj, std::string_view key, std::optional<T>& target) {
    target = JsonExtensions::readOptionalKey<T>(obj, key);
}

template <JsonWritableRecord T>
void writeOptional(JSONObject& obj, std::string_view key, const std::optional<T>& value) {
    if (value) obj.set(key, value->toJSON());
}

}  // namespace

void AuthenticationInformation::fromJSON(const JSONObject& obj) {
    providers = JsonExtensions::readArray<SocialAuthData>(obj, "providers");
    platform = obj.getString("platform").value_or("");
    version = obj.getString("version").value_or("");
}

JSONObject AuthenticationInformation::toJSON() const {
    JSONObject obj;
    obj.set("providers", providers);
    obj.set("platform", platform);
    obj.set("version", version);
    return obj;
}

void IResponseWithPlayer::readPlayer(const JSONObject& obj) {
    playerJson = obj.getObject("player");
    player = playerJson ? std::optional<ApiPlayer>(JSONObject::read<ApiPlayer>(*playerJson)) : std::nullopt;
}

void IResponseWithPlayer::writePlayer(JSONObject& obj) const {
    if (player) obj.set("player", player->toJSON());
}

void AuthenticateEndpointRequest::fromJSON(const JSONObject& obj) {
    pendingActions = JsonExtensions::readArray<PendingActionParcel>(obj, "pendingActions");
    readOptional(obj, "authenticationInformation", authenticationInformation);
}

JSONObject AuthenticateEndpointRequest::toJSON() const {
    JSONObject obj;
    obj.set("pendingActions", parcelsArray(pendingActions));
    writeOptional(obj, "authenticationInformation", authenticationInformation);
    return obj;
}

void AuthenticateEndpointResponse::fromJSON(const JSONObject& obj) {
    accessToken = obj.getString("accessToken");
    priceList = obj.getObject("priceList").value_or(JSONObject());
    forceUpdate = obj.getBool("forceUpdate");
    remoteConfig = obj.getObject("remoteConfig").value_or(JSONObject());
    countryCode = obj.getString("countryCode");
    readPlayer(obj);
}

JSONObject AuthenticateEndpointResponse::toJSON() const {
    JSONObject obj;
    if (accessToken) obj.set("accessToken", *accessToken);
    obj.set("priceList", priceList);
    obj.set("forceUpdate", forceUpdate);
    obj.set("remoteConfig", remoteConfig);
    if (countryCode) obj.set("countryCode", *countryCode);
    writePlayer(obj);
    return obj;
}

void UpdateEndpointRequest::fromJSON(const JSONObject& obj) {
    pendingActions = JsonExtensions::readArray<PendingActionParcel>(obj, "pendingActions");
}

JSONObject UpdateEndpointRequest::toJSON() const {
    JSONObject obj;
    obj.set("pendingActions", parcelsArray(pendingActions));
    return obj;
}

JSONObject UpdateEndpointResponse::toJSON() const {
    JSONObject obj;
    writePlayer(obj);
    return obj;
}

void MergeProfileDiff::fromJSON(const JSONObject& obj) {
    playerId = obj.getString("playerId");
    coins = obj.getInt("coins");
    crystals = obj.getInt("crystals");
    level = obj.getInt("level");
}

JSONObject MergeProfileDiff::toJSON() const {
    JSONObject obj;
    if (playerId) obj.set("playerId", *playerId);
    obj.set("coins", coins);
    obj.set("crystals", crystals);
    obj.set("level", level);
    return obj;
}

void MergeProfileResult::fromJSON(const JSONObject& obj) {
    merge = obj.getBool("merge");
    mergedPlayerId = obj.getString("mergedPlayerId");
    readOptional(obj, "currentPlayer", currentPlayer);
    readOptional(obj, "previousPlayer", previousPlayer);
}

JSONObject MergeProfileResult::toJSON() const {
    JSONObject obj;
    obj.set("merge", merge);
    if (mergedPlayerId) obj.set("mergedPlayerId", *mergedPlayerId);
    writeOptional(obj, "currentPlayer", currentPlayer);
    writeOptional(obj, "previousPlayer", previousPlayer);
    return obj;
}

void ApiMergeProfileRequest::fromJSON(const JSONObject& obj) {
    readOptional(obj, "authenticationInformation", authenticationInformation);
    preferedId = obj.getString("preferedId");
}

JSONObject ApiMergeProfileRequest::toJSON() const {
    JSONObject obj;
    writeOptional(obj, "authenticationInformation", authenticationInformation);
    obj.set("preferedId", preferedId);
    return obj;
}

void ApiMergeProfileResponse::fromJSON(const JSONObject& obj) {
    readOptional(obj, "playerMergeProfileResult", playerMergeProfileResult);
}

JSONObject ApiMergeProfileResponse::toJSON() const {
    JSONObject obj;
    writeOptional(obj, "playerMergeProfileResult", playerMergeProfileResult);
    return obj;
}

void ApiAppleTokenRequest::fromJSON(const JSONObject& obj) {
    readOptional(obj, "token", token);
}

JSONObject ApiAppleTokenRequest::toJSON() const {
    JSONObject obj;
    writeOptional(obj, "token", token);
    return obj;
}

}  // namespace bw
