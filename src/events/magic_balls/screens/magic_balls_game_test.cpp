/*
 * Draws the developer widget for the league in development builds, reading the manager's state
 * anew on each draw and acting as soon as a button is pressed.
 */
#include "events/magic_balls/screens/magic_balls_game_test.h"

#if BW_DEV_BUILD

#include <fmt/format.h>

#include "events/magic_balls/screens/collect_magic_balls_pop_up.h"
#include "events/magic_balls/screens/dev_magic_balls_event.h"
#include "record/holders/api.h"
#include "shell/scenes/game_scene.h"

namespace bw {

// The order matters: hasInstance is asked before Instance, so the player is looked up on an Api
// that exists.
bool MagicBallsGameTest::isActive() const {
    return parent().isPlaying() && MagicBallsEventManager::isFeatureEnabled() && Api::hasInstance() &&
           Api::Instance().currentPlayer() != nullptr;
}

void MagicBallsGameTest::drawWidget() {
    MagicBallsEventManager& manager = MagicBallsEventManager::Instance();
    // The table may be absent, and the league size then reads 0.
    const auto& table = manager.getCurrentTable();
    Label(fmt::format("Place {} of {}", manager.getCurrentPlace(), table ? table->lastPosition() : 0));
    Label(fmt::format("Gift collected: {}", manager.isRewardCollected() ? "yes" : "no"));
    if (Button(fmt::format("Store a league of {} with me {}th", DevMagicBallsEvent::kLeagueSize,
                           DevMagicBallsEvent::kOwnPlace)))
        DevMagicBallsEvent::storeLeague();
    if (Button("Open the league")) CollectMagicBallsPopUp::createPopUp(GameScene::activeScene(), nullptr);
    // This fires the signal that the tutorial's mini route listens to, so the explanation opens
    // where a town has subscribed.
    if (Button("Open the explanation")) manager.infoButton.invoke();
    if (Button("Finish the event")) manager.finishEvent();
}

}  // namespace bw

#endif
