/*
 * Decides which promotion, if any, appears at the town's launch step and serves the game list
 * behind the promo button. The launch step tries the one-time promotion, then the limits, then the
 * custom routes in random order and last the plain game list. The catalogue, the custom routes and
 * the shown flag live in one process-wide state, while the last showing time and the one-time flag
 * are kept in storage. Whichever way it goes, the caller's continuation must be reached, at once
 * or when the pop-up closes.
 */
#include "social/promo/cross_promo_route.h"

#include "config/game_features.h"
#include "core/storage/key_value.h"
#include "core/time/backend_time_extensions.h"
#include "core/utils/u_random.h"
#include "game/economy/levels/level_manager.h"
#include "services/native/native_plugins.h"
#include "social/promo/screens/cross_promo_pop_up.h"
#include "social/prompts/prompt_run.h"

#include <memory>
#include <vector>

namespace bw {

namespace {

struct PromoState {
    PromoGames catalogue;
    std::map<std::string, std::shared_ptr<CustomCrossPromoRouteBase>, std::less<>> customRoutes;
    bool promoShown = false;
};

PromoState& state() {
    // Instance storage: the promotion's state for the process.
    static PromoState promo;
    return promo;
}

// The pointer is borrowed from the map and holds only while the route stays registered; an unknown
// id gives null.
CustomCrossPromoRouteBase* routeFor(std::string_view customId) {
    const auto found = state().customRoutes.find(customId);
    return found == state().customRoutes.end() ? nullptr : found->second.get();
}

}  // namespace

bool CrossPromoRoute::isFeatureEnabled() {
    return GameFeatures::crossPromoFeature();
}

PromoGames& CrossPromoRoute::promoGames() {
    return state().catalogue;
}

void CrossPromoRoute::registerCustomRoute(std::shared_ptr<CustomCrossPromoRouteBase> route) {
    // The route must not be null, as its id is read here. A second route with the same id replaces
    // the first.
    const std::string id = route->customId();
    state().customRoutes.insert_or_assign(id, std::move(route));
}

bool CrossPromoRoute::isGameInstalled(const PromoGame& game) {
    // Without native plugins a game counts as not installed and can therefore be promoted.
    return NativePlugins::isInstalled() && NativePlugins::current().packages.isPackageInstalled(game.package);
}

void CrossPromoRoute::resetProcessState() {
    // The stored timestamp and the one-time flag are not touched by this.
    state() = PromoState{};
}

BackendTime CrossPromoRoute::popupTimestamp() {
    return BackendTimeExtensions::readTime(std::string(kTimestampKey));
}

void CrossPromoRoute::setPopupTimestamp(const BackendTime& time) {
    BackendTimeExtensions::writeTime(std::string(kTimestampKey), time);
}

void CrossPromoRoute::miniRoute(GameScene* scene, MiniRouteParams& args, CallbackVoid callback) {
    const auto run = PromptRun::make(scene, std::move(callback));
    const CallbackVoid next = PromptRun::ender(run);
    if (!isFeatureEnabled()) {
        next();
        return;
    }
    if (tryToShowQuillfenFirsTime(scene, next)) return;
    if (!shouldShowPromoMiniRoute(args)) {
        next();
        return;
    }
    state().promoShown = customPromoMiniRoute(scene, next);
    // A custom attempt that shows nothing has not run the continuation, so the game list can still
    // take it over; with an empty list it calls it itself.
    if (!state().promoShown) state().promoShown = GameListPromoRoute::miniRoute(scene, next);
    // The waiting time starts only after a real showing, so a launch with nothing to show does not
    // use it up.
    if (state().promoShown) setPopupTimestamp(BackendTime::Now());
}

bool CrossPromoRoute::runShowing(CustomCrossPromoRouteBase& route, GameScene* scene, const CallbackVoid& callback) {
    struct Showing {
        bool answered = false;
        bool showed = false;
        bool closedBeforeAnswer = false;
    };
    // Shared ownership is needed because the pop-up may close long after this function has
    // returned.
    auto showing = std::make_shared<Showing>();
    const bool showed = route.miniRoute(scene, [showing, callback] {
        // The route may call back before it returns, when it is not yet known whether it showed
        // anything. Such a call is only noted and is passed on below if the answer is true. If the
        // answer is false it is dropped, which leaves the callback free for the next candidate.
        if (!showing->answered) {
            showing->closedBeforeAnswer = true;
        } else if (showing->showed && callback) {
            callback();
        }
    });
    showing->answered = true;
    showing->showed = showed;
    if (showed && showing->closedBeforeAnswer && callback) callback();
    return showed;
}

bool CrossPromoRoute::tryToShowQuillfenFirsTime(GameScene* scene, const CallbackVoid& callback) {
    if (KeyValue::readBool(kQuillfenShowedKey)) return false;
    for (const PromoGamePtr& game : promoGames().getZone(PromoGames::ZoneCustom)) {
        if (game->customId != kQuillfen) continue;
        CustomCrossPromoRouteBase* route = routeFor(game->customId);
        if (!route || isGameInstalled(*game)) continue;
        if (runShowing(*route, scene, callback)) {
            // The flag is written only after a showing, so a missing route or an installed game
            // leaves the promotion open for a later launch.
            KeyValue::writeBool(kQuillfenShowedKey, true);
            return true;
        }
    }
    return false;
}

bool CrossPromoRoute::shouldShowPromoMiniRoute(const MiniRouteParams& args) {
    // The interval of 129600000 ms is 36 hours. The level test is strict: level 20 fails and level
    // 21 passes.
    return !state().promoShown && BackendTime::Now().timeSince(popupTimestamp()) >= SHOW_POPUP_DELTATIME_MS &&
           LevelManager::Instance().currentLevel() > kMinLevel && args.freshStart;
}

bool CrossPromoRoute::customPromoMiniRoute(GameScene* scene, const CallbackVoid& callback) {
    std::vector<PromoGamePtr> games = promoGames().getZone(PromoGames::ZoneCustom);
    if (const PromoGamePtr quillfen = promoGames().getGameByCustomId(kQuillfen)) {
        // Two extra entries raise the game's odds. If the zone holds it and two others, the list
        // grows from three to five entries, three of them this game. The list is a local copy, so
        // neither this nor the shuffle changes the catalogue.
        games.push_back(quillfen);
        games.push_back(quillfen);
    }
    URandom::shuffleArray(games);
    for (const PromoGamePtr& game : games) {
        CustomCrossPromoRouteBase* route = routeFor(game->customId);
        if (!route || isGameInstalled(*game)) continue;
        if (runShowing(*route, scene, callback)) return true;
    }
    return false;
}

bool CrossPromoRoute::hasPromoInfo() {
    return isFeatureEnabled() && GameListPromoRoute::hasPromoInfo();
}

void CrossPromoRoute::showRightPanelPromoPopUp(GameScene* scene, CallbackVoid callback) {
    if (hasPromoInfo()) {
        showPromoPopUp(scene, std::move(callback));
    } else if (callback) {
        callback();
    }
}

void CrossPromoRoute::showPromoPopUp(GameScene* scene, CallbackVoid callback) {
    GameListPromoRoute::showPromoPopUp(scene, std::move(callback));
}

bool CrossPromoRoute::isContainsConcretePromo(std::string_view promo) {
    // Both halves are needed: a route without a game has nothing to present, and a game without a
    // route has no pop-up.
    return routeFor(promo) && promoGames().getGameByCustomId(promo);
}

bool GameListPromoRoute::hasPromoInfo() {
    return !CrossPromoRoute::promoGames().getAllPromos().empty();
}

void GameListPromoRoute::showPromoPopUp(GameScene* scene, CallbackVoid callback) {
    CrossPromoPopUp::createPopUp(scene, CrossPromoRoute::promoGames().getAllPromos(), std::move(callback));
}

bool GameListPromoRoute::miniRoute(GameScene* scene, CallbackVoid callback) {
    if (!hasPromoInfo()) {
        if (callback) callback();
        return false;
    }
    showPromoPopUp(scene, std::move(callback));
    return true;
}

}  // namespace bw
