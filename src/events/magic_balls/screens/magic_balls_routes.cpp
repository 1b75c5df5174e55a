/*
 * Runs the league's two pop-up flows: the explanation, opened by the manager's info signal, and
 * the end of the event with its gift. Each flow opens a pop-up asynchronously, hooks its signals
 * once it exists, and passes control on through a continuation. The end flow is an object kept
 * alive by the callbacks that hold a shared pointer to it, and its flags keep repeated signals
 * from acting twice.
 */
#include "events/magic_balls/screens/magic_balls_routes.h"

#include <string>
#include <utility>

#include "core/translation/translation.h"
#include "events/magic_balls/magic_balls_event_manager.h"
#include "events/magic_balls/screens/end_magic_balls_pop_up.h"
#include "events/magic_balls/screens/magic_balls_analytics.h"
#include "events/magic_balls/screens/magic_balls_tutorial_pop_up.h"
#include "record/holders/api.h"
#include "town/map/choose_level_scene.h"

namespace bw {

namespace MagicBallsTutorialPopUpRoute {

void miniRoute(GameScene* scene, MiniRouteParams& /*args*/, CallbackVoid callback) {
    if (auto* town = dynamic_cast<ChooseLevelScene*>(scene)) {
        MagicBallsEventManager& manager = MagicBallsEventManager::Instance();
        // The listener holds a reference that it tests, not a bare pointer, because the signal
        // belongs to the manager and can fire after the town is gone.
        const auto listener = manager.infoButton.addListener([ref = engine::Ref<ChooseLevelScene>(town)] {
            if (ref) showPopUp(*ref, true, nullptr);
        });
        // Handing the remover to the scene's context ties the listener to the scene; otherwise
        // each town visited would leave one more listener on the manager.
        if (RootSubjectContext* context = town->context())
            context->registerSubscription(manager.infoButton.remover(listener));
        manager.isActiveOnBackend();
    }
    if (callback) callback();
}

void showPopUp(ChooseLevelScene& town, bool isMagicBallsInfo, CallbackVoid callback) {
    MagicBallsTutorialPopUp::createPopUp(&town, [ref = engine::Ref<ChooseLevelScene>(&town), isMagicBallsInfo,
                                                 callback = std::move(callback)](MagicBallsTutorialPopUp* popUp) {
        // If the pop-up could not be made there is no hide to wait for, so the continuation runs
        // here.
        if (!popUp) {
            if (callback) callback();
            return;
        }
        popUp->setTitle(Translation::_("Help Eliza"));
        popUp->onPlayClick.addListener([self = engine::Ref<MagicBallsTutorialPopUp>(popUp), ref, isMagicBallsInfo] {
            if (self) self->hide();
            if (isMagicBallsInfo && ref) ref->openActiveLevel();
        });
        popUp->signalOnHide().addListener([callback] {
            if (callback) callback();
        });
    });
}

}  // namespace MagicBallsTutorialPopUpRoute

EndMagicBallsRoute::EndMagicBallsRoute(GameScene* scene, CallbackVoid callback)
    : parentScene(scene), callback(std::move(callback)) {}

// When any condition fails the continuation runs at once, so a chain of routes is not held up.
void EndMagicBallsRoute::miniRoute(GameScene* scene, MiniRouteParams& /*args*/, CallbackVoid callback) {
    const MagicBallsEventManager& manager = MagicBallsEventManager::Instance();
    if (manager.isEventFinished() && !manager.isRewardCollected() && manager.getEventId() != 0 &&
        manager.isShouldToGetAReward() && Api::isOnline()) {
        startRoute(scene, std::move(callback));
        return;
    }
    if (callback) callback();
}

void EndMagicBallsRoute::startRoute(GameScene* scene, CallbackVoid callback) {
    // The route must be owned by a shared pointer before open is called, because open uses
    // shared_from_this.
    std::make_shared<EndMagicBallsRoute>(scene, std::move(callback))->open();
}

void EndMagicBallsRoute::open() {
    const MagicBallsEventManager& manager = MagicBallsEventManager::Instance();
    const MagicBallsPlayer own = manager.getPlayerForLeagueTable();
    EndMagicBallsPopUp::Params params;
    params.name = own.playerName;
    // The avatar is optional: without a player or a profile the parameter keeps its default.
    if (Api::hasInstance()) {
        if (const PlayerPtr& player = Api::Instance().currentPlayer(); player && player->profile)
            params.avatar = player->profile->avatar;
    }
    params.ballsCount = manager.getCorrectBallsCount();
    params.levelsCount = own.lastLevel;
    EndMagicBallsPopUp::createPopUp(
        parentScene.get(), std::move(params),
        [self = shared_from_this()](EndMagicBallsPopUp* created) { self->onPopUpCreated(created); });
    reportMagicBalls(MagicBallsAnalyticsEvents::OpenEndEventPopUp);
}

void EndMagicBallsRoute::onPopUpCreated(EndMagicBallsPopUp* created) {
    if (!created) {
        goOn();
        return;
    }
    popUp = created;
    isAnimPlayedOnce = false;
    created->signalOnClose().addListener([self = shared_from_this()] { self->goOn(); });
    created->signalOnCollect.addListener([self = shared_from_this()] { self->onCollect(); });
}

// Closing, landing and a failed creation can all lead here. The flag is set before the callback,
// so a call made from inside the callback also returns at once.
void EndMagicBallsRoute::goOn() {
    if (continued_) return;
    continued_ = true;
    if (callback) callback();
}

void EndMagicBallsRoute::onCollect() {
    if (isAnimShowed) return;
    // Set before the reward is collected, so a second press during the flight cannot credit it
    // again.
    isAnimShowed = true;
    MagicBallsEventManager::Instance().collectReward();
    const auto landed = [self = shared_from_this()] {
        // The flight may report more than one landing; the first one hides the pop-up and goes on.
        if (self->isAnimPlayedOnce) return;
        self->isAnimPlayedOnce = true;
        if (EndMagicBallsPopUp* shown = self->popUp.get()) shown->hide();
        self->goOn();
    };
    EndMagicBallsPopUp* shown = popUp.get();
    if (ItemsViewFlyAnimation* flight = shown ? shown->flyAnimation.get() : nullptr) {
        flight->startFly(ItemsViewFlyAnimation::kEndScale, landed);
    } else {
        // With no pop-up or flight to wait for, the landing step runs directly, so the route still
        // ends.
        landed();
    }
}

}  // namespace bw
