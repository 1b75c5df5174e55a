/*
 * Turns one encoded HTTP body into one encoded answer: handle checks the request id, finds the
 * path in a fixed table, decodes the body and calls the member function listed there. A refusal by
 * an endpoint still travels as a 200 reply whose envelope says success false; HTTP error codes are
 * for requests that cannot be routed, decoded or answered. authenticate proves a device and issues
 * a token, by which the other endpoints find their player. authenticate and updateMe also replay
 * the client's parcels on the stored record under the player's lock, then commit the record and
 * the parcel marks together.
 */
#include "gameserver/game_endpoints.h"

#include "gameserver/batch_limits.h"
#include "gameserver/log_text.h"
#include "gameserver/parcel_rules.h"
#include "gameserver/record_limits.h"
#include "gameserver/social_tokens.h"
#include "gameserver/store_receipts.h"

#include "core/json/json_array.h"
#include "events/framework/merge_game_event_set_status.h"
#include "events/magic_balls/collect_magic_balls_reward_action.h"
#include "events/piggy/update_piggy_event_action.h"
#include "events/tournament/tournament_actions.h"
#include "events/tournament/tournament_requests.h"
#include "game/board/tables/purchase_board_items.h"
#include "game/game_pending_actions.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/guid.h"
#include "platform/crypto/secure_random.h"
#include "platform/devices/social/social_token_issuer.h"
#include "platform/engine/log.h"
#include "platform/json/parser.h"
#include "record/api/device_token.h"
#include "record/api/store_charge_records.h"
#include "record/backend/body_codec.h"
#include "record/pending/action_runs.h"
#include "record/pending/pending_action_parcel.h"

#include <fmt/format.h>

#include <exception>
#include <set>
#include <stdexcept>

namespace bw::gameserver {

namespace {

// The provider id under which devices are linked to players. checkedSocialCredentials skips it, so
// a device entry cannot pass as a social login.
constexpr std::string_view kDevice = "device";

std::string newAccessToken() {
    return crypto::base64Encode(crypto::randomBytes(32));
}

// The cast to unsigned char is needed because std::toupper is undefined for negative values, which
// a plain char may hold.
std::string upperCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

MergeProfileDiff summaryOf(const Player& player) {
    MergeProfileDiff diff;
    diff.playerId = player.fullId;
    diff.coins = player.coreData->coins;
    diff.crystals = player.coreData->crystals;
    diff.level = player.mergeData->experienceInfo->json().getInt("level");
    return diff;
}

}  // namespace

// Later initialisers read earlier members: priceList_, grants_ and the others use settings_ after
// the parameter has been moved from, and registry_ takes priceList_. Members are initialised in
// the order the class declares them, so that order has to keep this true.
GameEndpoints::GameEndpoints(PlayerDatabase& database, EndpointSettings settings)
    : database_(database),
      settings_(std::move(settings)),
      priceList_(std::make_shared<const FullPriceList>(FullPriceList::fromJSON(settings_.priceList))),
      registry_(gamePendingActionRegistry(priceList_)),
      grants_(settings_.priceList, settings_.gameData),
      friends_(database_),
      tournament_(database_) {
    // The registry is completed before the first request, because applyParcels sets aside as
    // unknown any parcel the registry makes no action for.
    installPurchaseBoardItems();
    registerMergeEventsActions(registry_);
    registerPiggyEventActions(registry_);
    registerMagicBallsEventActions(registry_);
    registerTournamentActions(registry_);
}

HttpReply GameEndpoints::handle(std::string_view path, std::string_view requestId, std::string_view authorization,
                                std::string_view body) {
    // The length test admits only the 36-character form, 32 hex digits and 4 hyphens. The same id
    // is then an input to decoding the body and encoding the answer.
    if (!crypto::Guid::parse(requestId) || requestId.size() != 36) return {400, "missing or malformed RequestId"};
    const Endpoint* endpoint = endpointAt(path);
    if (!endpoint) return {404, "unknown endpoint"};
    const auto text = backend_body::decodeRequest(body, requestId, settings_.passPhrase, settings_.maxRequestTextBytes);
    if (!text) {
        engine::Log::warning(fmt::format("[GameServer] {} body does not decipher", path));
        return {400, "body does not decipher"};
    }
    Answer answer;
    // Whatever an endpoint throws, such as loadPlayer finding no record or markApplied losing a
    // race, ends here. The details go to the log and the client sees only "malformed request".
    try {
        const auto data = requestData(*text);
        if (data) {
            answer = (this->*endpoint->answer)(authorization, *data);
        } else {
            engine::Log::warning(fmt::format("[GameServer] {} refused: the body is not a JSON object in UTF-8", path));
            answer = refused("malformed request");
        }
    } catch (const std::exception& failure) {
        engine::Log::warning(fmt::format("[GameServer] {} refused: {}", path, printable(failure.what())));
        answer = refused("malformed request");
    }
    // Refusals are encoded just like successes, so the client has to decode the reply before it
    // can tell them apart.
    const auto encoded = backend_body::encodeRequest(envelope(answer), requestId, settings_.passPhrase);
    if (!encoded) return {500, "answer could not be encoded"};
    return {200, *encoded};
}

// No value means the request is refused. A request with no "data" key gives an empty object
// instead, since endpoints such as getFriends need no data.
std::optional<JSONObject> GameEndpoints::requestData(std::string_view text) {
    // Done on the raw text before parsing, so bytes that are not UTF-8 never reach the parser or a
    // stored record through this path.
    if (text.find('\0') != std::string_view::npos || !isValidUtf8(text)) return std::nullopt;
    const json::ParseResult parsed = json::parse(text);
    if (!parsed.ok() || !parsed.root || parsed.root->kind() != json::NodeKind::Object) return std::nullopt;
    const JSONObject request(parsed.root);
    if (!request.hasKey("data")) return JSONObject();
    return request.getObject("data");
}

// backendTime is sent with refusals too. parcelId appears only when a particular parcel caused the
// refusal, so that the client can tell which one it was.
std::string GameEndpoints::envelope(const Answer& answer) const {
    JSONObject envelope;
    envelope.set("success", answer.success);
    envelope.set("backendTime", settings_.clock());
    if (!answer.success) {
        JSONObject error;
        error.set("message", answer.errorMessage);
        if (answer.refusedParcel) error.set("parcelId", *answer.refusedParcel);
        envelope.set("error", error);
    }
    if (answer.data) envelope.set("data", *answer.data);
    return envelope.ToString();
}

// Paths are matched exactly, trailing slash included. The array size is part of the type, so a new
// row needs the count raised here and in the class.
const std::array<GameEndpoints::Endpoint, 13> GameEndpoints::kEndpoints = {{
    {"/api/authenticate/", &GameEndpoints::authenticate},
    {"/api/update-me/", &GameEndpoints::updateMe},
    {"/api/reset-progress/", &GameEndpoints::resetProgress},
    {"/api/merge-profile/", &GameEndpoints::mergeProfile},
    {"/api/apple-token/", &GameEndpoints::appleToken},
    {"/api/friends/get-friends/", &GameEndpoints::getFriends},
    {"/api/friends/get-requests/", &GameEndpoints::getRequests},
    {"/api/friends/send-request/", &GameEndpoints::sendRequest},
    {"/api/friends/delete-friend/", &GameEndpoints::deleteFriend},
    {"/api/friends/confirm-requests/", &GameEndpoints::confirmRequests},
    {"/api/friends/confirm-friend-request/", &GameEndpoints::confirmFriendRequest},
    {kStoreChargePath, &GameEndpoints::storeCharge},
    {kTournamentPlayersPath, &GameEndpoints::tournamentPlayers},
}};

const GameEndpoints::Endpoint* GameEndpoints::endpointAt(std::string_view path) {
    for (const Endpoint& endpoint : kEndpoints)
        if (endpoint.path == path) return &endpoint;
    return nullptr;
}

// Needs no database: the token is computed again from the user id and the salt and compared. An
// entry that fails is passed over, so a later device entry can still match; the first match wins.
std::optional<std::string> GameEndpoints::checkedDeviceUser(
    const std::optional<AuthenticationInformation>& information) const {
    if (!information) return std::nullopt;
    for (const auto& provider : information->providers) {
        if (provider.providerId != kDevice || !provider.userId || provider.userId->empty() ||
            !isValidUtf8(*provider.userId) || !provider.token)
            continue;
        if (*provider.token == deviceToken(*provider.userId, settings_.deviceSalt)) return provider.userId;
    }
    return std::nullopt;
}

// Stricter than the device check: the first entry that is not a device and has a user id decides
// the outcome, and later ones are not tried. The result points into information, which must
// outlive it.
const SocialAuthData* GameEndpoints::checkedSocialCredentials(
    const std::optional<AuthenticationInformation>& information) const {
    if (!information) return nullptr;
    for (const auto& provider : information->providers) {
        if (!provider.providerId || *provider.providerId == kDevice || !provider.userId || provider.userId->empty())
            continue;
        const bool known = *provider.providerId == SocialAuthData::ID_FACEBOOK ||
                           *provider.providerId == SocialAuthData::ID_APPLE_LOGIN;
        if (!known || !provider.token) return nullptr;
        return socialTokenVouchesFor(settings_.socialTokenSecret, *provider.providerId, *provider.userId,
                                     *provider.token)
                   ? &provider
                   : nullptr;
    }
    return nullptr;
}

// The prefix is matched with its case and its one space: "Bearer abc" gives "abc", while "bearer
// abc" and a bare "Bearer " give nothing.
std::optional<std::string> GameEndpoints::bearerToken(std::string_view authorization) {
    constexpr std::string_view kBearer = "Bearer ";
    if (!authorization.starts_with(kBearer) || authorization.size() == kBearer.size()) return std::nullopt;
    return std::string(authorization.substr(kBearer.size()));
}

// Throws rather than answering null, so callers can use the player unchecked; handle turns the
// exception into a refusal.
PlayerPtr GameEndpoints::loadPlayer(PlayerDatabase::Transaction& transaction, const std::string& playerId) const {
    const auto text = transaction.loadRecord(playerId);
    if (!text) throw std::runtime_error("player record missing");
    const auto apiPlayer = JSONObject::read<ApiPlayer>(JSONObject::createFromString(*text));
    return PlayerReader::readPlayerFromResponse(apiPlayer, 0);
}

// Finds the device's player or makes one. The plain read comes first so that a returning device
// needs no write transaction.
std::string GameEndpoints::playerOfDevice(const std::string& deviceUser) {
    if (auto known =
            database_.read([&](auto& transaction) { return transaction.playerForIdentity(kDevice, deviceUser); }))
        return *known;
    return database_.transaction([&](PlayerDatabase::Transaction& transaction) {
        // Asked again because another request from the same device may have made the player
        // between the read and this transaction; without it one device could get two players.
        if (auto known = transaction.playerForIdentity(kDevice, deviceUser)) return *known;
        Player player;
        player.fullId = crypto::Guid::newGuid().toString();
        // The display id is the first 8 characters of the guid in upper case, so one starting
        // 3f2a9c1e shows as 3F2A9C1E.
        player.displayId = upperCase(player.fullId->substr(0, 8));
        player.created = settings_.clock();
        player.mergeData->storeOffer = newRawPart();
        // The record and the identity link are written together, as a link to a player with no
        // record would make each later login throw in loadPlayer.
        transaction.saveRecord(*player.fullId, player.toApiPlayer().toJSON().ToString());
        transaction.linkIdentity(kDevice, deviceUser, *player.fullId);
        engine::Log::log(fmt::format("[GameServer] new player {}", *player.fullId));
        return *player.fullId;
    });
}

// Builds the JSON and its text once: the text is measured and saved, the JSON goes into the
// answer, so the client gets what was stored. refusal is set only when no value is returned.
std::optional<GameEndpoints::StoredPlayer> GameEndpoints::storedForm(const Player& player, std::string& refusal) const {
    StoredPlayer stored{player.toApiPlayer().toJSON(), {}};
    stored.text = stored.json.ToString();
    if (auto breach = recordLimitBreach(player, stored.text.size())) {
        refusal = *breach;
        return std::nullopt;
    }
    if (!isValidUtf8(stored.text)) {
        refusal = "the record would hold text that is not UTF-8";
        return std::nullopt;
    }
    return stored;
}

// Judges the batch before any player is loaded, and one bad parcel refuses the whole request. This
// differs from the grant check in applyParcels, which drops a single parcel and carries on. No
// batch at all is no refusal.
std::optional<GameEndpoints::Answer> GameEndpoints::parcelsRefusal(const std::optional<Parcels>& parcels) const {
    if (!parcels) return std::nullopt;
    if (auto refusal = batchSizeRefusal(parcels->size())) {
        engine::Log::warning(fmt::format("[GameServer] a batch of {} parcels refused: {}", parcels->size(), *refusal));
        return refused(std::move(*refusal));
    }
    for (const auto& parcel : *parcels) {
        if (auto refusal = parcelRefusal(parcel, settings_.cheatsAllowed)) {
            engine::Log::warning(fmt::format("[GameServer] parcel {} {} {} refused: {}", parcel.id.toString(),
                                             printable(parcel.actionType), printable(parcel.apiVersion), *refusal));
            Answer answer = refused(std::move(*refusal));
            answer.refusedParcel = parcel.id.toString();
            return answer;
        }
    }
    return std::nullopt;
}

// Changes only the player in memory. The caller must hold the player's lock and pass the result to
// markApplied in the transaction that saves the record, or the same parcels could be applied
// again.
GameEndpoints::AppliedParcels GameEndpoints::applyParcels(Player& player, const std::optional<Parcels>& parcels) {
    AppliedParcels result;
    if (!parcels) return result;
    result.total = parcels->size();
    const std::string playerId = player.fullId.value_or("");
    // Ids from this batch are not in the database until markApplied runs, so a parcel repeated
    // within the batch is caught by this set.
    std::set<std::string> seen;
    ReceiptSpending receipts([&](const std::string& receiptId) {
        return database_.read(
            [&](auto& transaction) { return transaction.unspentReceiptProduct(receiptId, playerId); });
    });
    // One reading of the clock serves the whole batch, so a batch sent around midnight is not
    // split over two days. The division drops the remainder and leaves a whole day number.
    const std::int64_t now = settings_.clock();
    const std::int64_t day = now / kServerDayMs;
    // The budget stays in the result after this function returns, so its callback holds its own
    // copy of playerId. The receipts callback above can capture by reference because receipts ends
    // with the function.
    GrantBudget& budget = result.budget.emplace(day, [this, playerId](std::string_view kind, std::int64_t ofDay) {
        return database_.read([&](auto& transaction) { return transaction.grantedOnDay(playerId, kind, ofDay); });
    });
    GrantContext grants{now, receipts, budget, {}};
    // Accepted actions not yet applied: applied together in runs, and before a check that reads the record.
    std::vector<PendingActionPtr> accepted;
    for (const auto& parcel : *parcels) {
        std::string id = parcel.id.toString();
        const bool known = seen.contains(id) ||
                           database_.read([&](auto& transaction) { return transaction.isParcelApplied(id, playerId); });
        if (known) {
            ++result.repeated;
            continue;
        }
        // The id counts as new before the outcome is known. Unknown and refused parcels are
        // therefore marked as well, and sending them again counts as a repeat.
        seen.insert(id);
        result.newIds.push_back(std::move(id));
        const PendingActionPtr action = registry_.create(parcel);
        if (!action) {
            // Holds a pointer into the request's parcels, so the request must live until
            // markApplied and logApplied are done.
            result.unknown.push_back(&parcel);
            continue;
        }
        // A check that reads the record must see the effect of the parcels before it. If A and B
        // are waiting and C reads the record, A and B are applied first and then C is judged.
        if (!accepted.empty() && grants_.readsRecord(*action)) {
            applyInRuns(player, accepted);
            accepted.clear();
        }
        // A refused parcel is dropped without failing the batch; the parcels after it are still
        // tried.
        if (auto refusal = grants_.refusal(*action, player, grants)) {
            engine::Log::warning(fmt::format("[GameServer] player {} parcel {} {} refused: {}", playerId,
                                             parcel.id.toString(), printable(parcel.actionType), *refusal));
            continue;
        }
        accepted.push_back(action);
        // Counts accepted parcels. Of 10 parcels with 2 repeats, 1 unknown and 1 refused, applied
        // ends at 6, and the log reads 6 of 10 with 2 seen before.
        ++result.applied;
    }
    // Applies what has gathered since the last flush.
    applyInRuns(player, accepted);
    result.spentReceipts = receipts.spent();
    return result;
}

// Both callers run this ahead of saveRecord in the same transaction, so when it throws, the new
// record is not saved.
void GameEndpoints::markApplied(PlayerDatabase::Transaction& transaction, const std::string& playerId,
                                const AppliedParcels& parcels) {
    for (const auto& id : parcels.newIds) {
        if (!transaction.markParcelApplied(id, playerId))
            throw std::runtime_error("a parcel was applied by another request meanwhile");
    }
    // Parcels with no known action are stored whole as JSON, because their ids are now marked and
    // the client's resend would be skipped.
    for (const PendingActionParcel* parcel : parcels.unknown)
        transaction.keepUnknownParcel(parcel->id.toString(), playerId, parcel->toJSON().ToString());
    markReceiptsSpent(transaction, playerId, parcels.spentReceipts);
    // There is no budget when the request carried no parcel list.
    if (parcels.budget) recordGrantTallies(transaction, playerId, *parcels.budget);
}

// Called after the commit, so the log does not report parcels whose transaction failed.
void GameEndpoints::logApplied(const std::string& playerId, const AppliedParcels& parcels) {
    for (const PendingActionParcel* parcel : parcels.unknown)
        engine::Log::error(fmt::format("[GameServer] unknown action {} {} of player {} not applied; parcel {} kept",
                                       printable(parcel->actionType), printable(parcel->apiVersion), playerId,
                                       parcel->id.toString()));
    engine::Log::log(fmt::format("[GameServer] player {} applied {} of {} actions ({} seen before)", playerId,
                                 parcels.applied, parcels.total, parcels.repeated));
}

// The device is proved and the batch judged before playerOfDevice runs, so a refused request does
// not create a player.
GameEndpoints::Answer GameEndpoints::authenticate(std::string_view /*authorization*/, const JSONObject& data) {
    const auto request = JSONObject::read<AuthenticateEndpointRequest>(data);
    const auto deviceUser = checkedDeviceUser(request.authenticationInformation);
    if (!deviceUser) return refused("authentication failed");
    if (auto refusal = parcelsRefusal(request.pendingActions)) return *refusal;
    const std::string playerId = playerOfDevice(*deviceUser);
    AuthenticateEndpointResponse response;
    AppliedParcels applied;
    JSONObject answeredPlayer;
    {
        // Held from load to save. Two requests working from the same old record would otherwise
        // each save their own version, and the later save would wipe out the earlier one's
        // actions.
        const auto lock = database_.lockPlayer(playerId);
        const PlayerPtr player = database_.read([&](auto& transaction) { return loadPlayer(transaction, playerId); });
        applied = applyParcels(*player, request.pendingActions);
        // Raised only in memory here; a login refused below saves nothing and is not counted as a
        // launch.
        player->launch += 1;
        std::string refusal;
        auto stored = storedForm(*player, refusal);
        // Returning here leaves the parcels unmarked and their receipts unspent, as none of that
        // has been written yet.
        if (!stored) return refused(refusal);
        response.accessToken = newAccessToken();
        // The token is stored in the same transaction as the record, so the client gets one only
        // if its actions were kept.
        database_.transaction([&](PlayerDatabase::Transaction& transaction) {
            markApplied(transaction, playerId, applied);
            transaction.saveRecord(playerId, stored->text);
            transaction.storeToken(*response.accessToken, playerId, *deviceUser, settings_.clock());
        });
        answeredPlayer = std::move(stored->json);
    }
    logApplied(playerId, applied);
    response.priceList = settings_.priceList;
    response.remoteConfig = settings_.remoteConfig;
    // The player goes last, as the response writes it, in the form already made for storing.
    JSONObject answer = response.toJSON();
    answer.set("player", answeredPlayer);
    return answered(answer);
}

// Replays parcels as authenticate does, but finds the player by token, issues no new token and
// leaves the launch count alone. Its answer is the player's record by itself.
GameEndpoints::Answer GameEndpoints::updateMe(std::string_view authorization, const JSONObject& data) {
    const auto token = bearerToken(authorization);
    if (!token) return refused("unauthorized");
    const auto request = JSONObject::read<UpdateEndpointRequest>(data);
    if (auto refusal = parcelsRefusal(request.pendingActions)) return *refusal;
    const auto playerId =
        database_.read([&](auto& transaction) { return transaction.playerForToken(*token, settings_.clock()); });
    if (!playerId) return refused("unauthorized");
    AppliedParcels applied;
    JSONObject answer;
    {
        const auto lock = database_.lockPlayer(*playerId);
        const PlayerPtr player = database_.read([&](auto& transaction) { return loadPlayer(transaction, *playerId); });
        applied = applyParcels(*player, request.pendingActions);
        std::string refusal;
        auto stored = storedForm(*player, refusal);
        if (!stored) {
            engine::Log::warning(fmt::format("[GameServer] player {} update refused: {}", *playerId, refusal));
            return refused(refusal);
        }
        database_.transaction([&](PlayerDatabase::Transaction& transaction) {
            markApplied(transaction, *playerId, applied);
            transaction.saveRecord(*playerId, stored->text);
        });
        // The update response's one member, in the form already made for storing.
        answer.set("player", stored->json);
    }
    logApplied(*playerId, applied);
    return answered(answer);
}

// Replaces the record with a new one that keeps only the ids, the creation time and the launch
// count. Marks of applied parcels are left in place, so actions sent before the reset cannot be
// replayed onto the new record.
GameEndpoints::Answer GameEndpoints::resetProgress(std::string_view authorization, const JSONObject& /*data*/) {
    const auto token = bearerToken(authorization);
    if (!token) return refused("unauthorized");
    const auto playerId =
        database_.read([&](auto& transaction) { return transaction.playerForToken(*token, settings_.clock()); });
    if (!playerId) return refused("unauthorized");
    // Without the lock, an update already under way could save the old progress over the fresh
    // record.
    const auto lock = database_.lockPlayer(*playerId);
    const PlayerPtr old = database_.read([&](auto& transaction) { return loadPlayer(transaction, *playerId); });
    Player fresh;
    fresh.fullId = old->fullId;
    fresh.displayId = old->displayId;
    fresh.created = old->created;
    fresh.launch = old->launch;
    fresh.mergeData->storeOffer = newRawPart();
    const std::string text = fresh.toApiPlayer().toJSON().ToString();
    database_.transaction([&](PlayerDatabase::Transaction& transaction) { transaction.saveRecord(*playerId, text); });
    return answered(JSONObject());
}

// No progress is combined: the call decides which of two players an identity leads to. Both a
// proven device and a proven social login are required.
GameEndpoints::Answer GameEndpoints::mergeProfile(std::string_view authorization, const JSONObject& data) {
    const auto token = bearerToken(authorization);
    if (!token) return refused("unauthorized");
    const auto request = JSONObject::read<ApiMergeProfileRequest>(data);
    const auto deviceUser = checkedDeviceUser(request.authenticationInformation);
    const SocialAuthData* social = checkedSocialCredentials(request.authenticationInformation);
    if (!deviceUser || !social) return refused("authentication failed");
    return database_.transaction([&](PlayerDatabase::Transaction& transaction) {
        const auto currentId = transaction.playerForToken(*token, settings_.clock());
        // The token and the device must lead to the same player, or a token could be used to
        // relink another player's device.
        if (!currentId || transaction.playerForIdentity(kDevice, *deviceUser) != currentId)
            return refused("unauthorized");
        const auto socialPlayerId = transaction.playerForIdentity(*social->providerId, *social->userId);
        MergeProfileResult result;
        result.merge = true;
        result.mergedPlayerId = currentId;
        // The social login goes to the current player when it has no player yet, has this one
        // already, or the client prefers this one. A missing preference cannot match here, because
        // currentId is known to hold a value.
        if (!socialPlayerId || socialPlayerId == currentId || request.preferedId == currentId) {
            transaction.linkIdentity(*social->providerId, *social->userId, *currentId);
        } else if (request.preferedId == socialPlayerId) {
            // The opposite choice: the device is linked to the social login's player, which is the
            // one its next authenticate will load.
            transaction.linkIdentity(kDevice, *deviceUser, *socialPlayerId);
            result.mergedPlayerId = socialPlayerId;
        } else if (!request.preferedId) {
            // Two different players and no choice yet, so nothing is linked. Both summaries go
            // back, and the client can repeat the call with preferedId set.
            result.merge = false;
            result.mergedPlayerId.reset();
            result.currentPlayer = summaryOf(*loadPlayer(transaction, *currentId));
            result.previousPlayer = summaryOf(*loadPlayer(transaction, *socialPlayerId));
        } else {
            // A preference must name one of the two players involved; any other id is refused.
            return refused("unknown preferred profile");
        }
        ApiMergeProfileResponse response;
        response.playerMergeProfileResult = result;
        return answered(response.toJSON());
    });
}

// Exchanges one kind of token for another: the user's AppleIdentity token is checked, and a token
// of kind Apple for the same user id is answered. Nothing is stored.
GameEndpoints::Answer GameEndpoints::appleToken(std::string_view authorization, const JSONObject& data) {
    const auto token = bearerToken(authorization);
    if (!token) return refused("unauthorized");
    const auto request = JSONObject::read<ApiAppleTokenRequest>(data);
    if (!request.token || request.token->providerId != SocialAuthData::ID_APPLE_LOGIN || !request.token->userId ||
        request.token->userId->empty())
        return refused("apple credentials required");
    if (!request.token->token ||
        !socialTokenVouchesFor(settings_.socialTokenSecret, devices::SocialTokenKind::AppleIdentity,
                               *request.token->userId, *request.token->token))
        return refused("apple credentials refused");
    // The credentials are checked before this read, so a request with bad ones does not reach the
    // database.
    return database_.read([&](PlayerDatabase::Transaction& transaction) {
        if (!transaction.playerForToken(*token, settings_.clock())) return refused("unauthorized");
        ApiAppleTokenRequest response;
        response.token.emplace();
        response.token->providerId = std::string(SocialAuthData::ID_APPLE_LOGIN);
        response.token->userId = request.token->userId;
        response.token->token =
            socialTokenOf(settings_.socialTokenSecret, devices::SocialTokenKind::Apple, *request.token->userId);
        return answered(response.toJSON());
    });
}

// A malformed header and an unknown token both give no value, so callers answer "unauthorized" for
// either.
std::optional<std::string> GameEndpoints::tokenPlayer(std::string_view authorization) {
    const auto token = bearerToken(authorization);
    if (!token) return std::nullopt;
    return database_.read([&](PlayerDatabase::Transaction& transaction) {
        return transaction.playerForToken(*token, settings_.clock());
    });
}

// Runs work with the token's player id and turns a FriendsService answer into an endpoint answer,
// logging refusals. As a template defined in this source file, it can be used only by code here
// unless it is instantiated explicitly.
template <typename Work>
GameEndpoints::Answer GameEndpoints::forTokenPlayer(std::string_view authorization, Work&& work) {
    const auto playerId = tokenPlayer(authorization);
    if (!playerId) return refused("unauthorized");
    FriendsService::Answer answer = work(*playerId);
    if (!answer.data) {
        engine::Log::warning(
            fmt::format("[GameServer] player {} friends request refused: {}", *playerId, answer.refusal));
        return refused(std::move(answer.refusal));
    }
    return answered(std::move(*answer.data));
}

GameEndpoints::Answer GameEndpoints::getFriends(std::string_view authorization, const JSONObject& /*data*/) {
    return forTokenPlayer(authorization, [&](const std::string& playerId) { return friends_.getFriends(playerId); });
}

GameEndpoints::Answer GameEndpoints::getRequests(std::string_view authorization, const JSONObject& /*data*/) {
    return forTokenPlayer(authorization, [&](const std::string& playerId) { return friends_.getRequests(playerId); });
}

GameEndpoints::Answer GameEndpoints::sendRequest(std::string_view authorization, const JSONObject& data) {
    // The clock is read once for the call, so all requests in a batch carry the same date.
    return forTokenPlayer(authorization, [&](const std::string& playerId) {
        return friends_.sendRequests(playerId, data, settings_.clock());
    });
}

GameEndpoints::Answer GameEndpoints::deleteFriend(std::string_view authorization, const JSONObject& data) {
    return forTokenPlayer(authorization,
                          [&](const std::string& playerId) { return friends_.deleteFriend(playerId, data); });
}

GameEndpoints::Answer GameEndpoints::confirmRequests(std::string_view authorization, const JSONObject& data) {
    return forTokenPlayer(authorization,
                          [&](const std::string& playerId) { return friends_.confirmRequests(playerId, data); });
}

GameEndpoints::Answer GameEndpoints::confirmFriendRequest(std::string_view authorization, const JSONObject& data) {
    return forTokenPlayer(authorization,
                          [&](const std::string& playerId) { return friends_.confirmFriendRequest(playerId, data); });
}

// Does not go through forTokenPlayer, as getPlayers hands back its data directly and has no
// refusal to pass on.
GameEndpoints::Answer GameEndpoints::tournamentPlayers(std::string_view authorization, const JSONObject& data) {
    const auto playerId = tokenPlayer(authorization);
    if (!playerId) return refused("unauthorized");
    return answered(tournament_.getPlayers(*playerId, data, settings_.clock()));
}

// Records a charge and answers its receipt id. A product missing from the price list is refused
// before the database is touched, so no receipt is made for it.
GameEndpoints::Answer GameEndpoints::storeCharge(std::string_view authorization, const JSONObject& data) {
    const auto token = bearerToken(authorization);
    if (!token) return refused("unauthorized");
    const auto request = JSONObject::read<StoreChargeRequest>(data);
    if (!priceList_->getPaymentPurchaseById(request.productId))
        return refused("a product the price list does not sell");
    // The token lookup and the new receipt share a transaction, and the receipt belongs to the
    // token's player; applyParcels looks receipts up by id and player together.
    return database_.transaction([&](PlayerDatabase::Transaction& transaction) {
        const auto playerId = transaction.playerForToken(*token, settings_.clock());
        if (!playerId) return refused("unauthorized");
        StoreChargeResponse response;
        response.receiptId = recordStoreCharge(transaction, *playerId, request.productId, settings_.clock());
        engine::Log::log(fmt::format("[GameServer] player {} charged for {}", *playerId, printable(request.productId)));
        return answered(response.toJSON());
    });
}

}  // namespace bw::gameserver
