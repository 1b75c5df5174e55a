/*
 * Adds a button to the town that visits the first player the game server offers. A press starts a
 * background coroutine that requests the friends list, flattens it into one list of players and
 * opens the visit scene for the front one. A failed call and an empty list are kept apart, so that
 * the toast and the log can name the right reason.
 */
#include "town/map/town_scene/friend_visit_dev_entry.h"

#include "core/json/json_array.h"
#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "core/resources/sprite_names.h"
#include "platform/async/fire_and_forget.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/ui/panel.h"
#include "session/api/api_v2.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/widgets/gg_button.h"
#include "town/map/choose_level_scene.h"
#include "town/map/town_scene/friend_visit_scene.h"

#include <fmt/format.h>

#include <memory>

namespace bw {
namespace {

// The button sits where the hidden friends button would be.
constexpr float kButtonX = -420.0f;
// Three steps of 200 would not reach here: this is a fixed height, 190 above the bottom button
// row's centre at -790.
constexpr float kButtonY = -600.0f;

class FriendsListRequest : public JSONSupport {
public:
    JSONObject toJSON() const override {
        JSONObject request;
        request.set("socialFriends", JSONArray());
        return request;
    }
};

// Joins the three lists in the order of the keys, which decides who is visited first. A player
// found in two lists is kept twice.
class FriendsListAnswer : public JSONSupport {
public:
    void fromJSON(const JSONObject& obj) override {
        const auto list = obj.getObject("friendsList");
        if (!list) return;
        for (const char* key : {"socialFriends", "gameFriends", "randomFriends"}) {
            for (PlayerShort& player : JSONArray::read<PlayerShort>(list->getArray(key))) {
                // Players without an id are dropped here; visitFirstPlayer dereferences fullId
                // without a test and relies on it.
                if (player.fullId && !player.fullId->empty()) players.push_back(std::move(player));
            }
        }
    }

    std::vector<PlayerShort> players;
};

}  // namespace

// nullopt means that the call could not be made or failed; an empty vector means that the server
// answered without a usable player.
async::Task<std::optional<std::vector<PlayerShort>>> FriendVisitDevEntry::loadPlayersToVisit() {
    if (!ApiV2::hasInstance()) co_return std::nullopt;
    // A local of the coroutine, so it stays alive while the call that was given its address is
    // awaited.
    const FriendsListRequest request;
    auto sending = ApiV2::Instance().makeRequest<FriendsListAnswer>(kEndpoint, &request, std::nullopt);
    const auto answer = co_await sending;
    if (!answer.success || !answer.data) co_return std::nullopt;
    co_return answer.data->players;
}

GGButton* FriendVisitDevEntry::addButton(ChooseLevelScene& scene) {
    ui::Panel* zone = scene.RightPanelZone.get();
    if (!zone) return nullptr;
    GGButton& button =
        addTextButton(zone->gameObject(), "DevVisitButton", kButtonX, kButtonY,
                      {180, 180, kPlainPaper, 34, kPlainInk, 1, false, sprite_names::kVisitIcon}, "Visit");
    button.signalOnClick().addListener(
        [self = engine::Ref<ChooseLevelScene>(&scene)] { async::fireAndForget(visitFirstPlayer(self)); });
    return &button;
}

// The Ref is taken by value so that the coroutine owns its copy across the wait, and is tested
// afterwards because the town may have closed meanwhile.
async::Task<void> FriendVisitDevEntry::visitFirstPlayer(engine::Ref<ChooseLevelScene> scene) {
    auto loading = loadPlayersToVisit();
    const auto players = co_await loading;
    if (!players || players->empty()) {
        const char* why = players ? "No other player to visit" : "The game server did not answer";
        engine::Log::warning(fmt::format("[FriendVisit] {}", why));
        if (scene) scene->showToast(why);
        co_return;
    }
    engine::Log::log(fmt::format("[FriendVisit] Visiting player {}", *players->front().fullId));
    FriendVisitScene::openVisitFriend({std::make_shared<const PlayerShort>(players->front()), false});
}

}  // namespace bw
