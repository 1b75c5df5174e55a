#pragma once

#include "core/callbacks/callback_types.h"
#include "core/time/backend_time.h"
#include "shell/routes/mini_route_params.h"
#include "social/promo/custom_cross_promo_route_base.h"
#include "social/promo/promo_games.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace bw {

class GameScene;

// The promotion of the maker's other games: the town's launch step, the promo button's game list and the
// custom promotions. Behind the switch crossPromoFeature; the catalogue starts empty and no custom route is
// registered unless a development setting supplies them.
class CrossPromoRoute {
public:
    static constexpr std::string_view kTimestampKey = "CrossPromoPopUpTimestamp";
    static constexpr std::string_view kQuillfenShowedKey = "CrossPromoQuillfenShowed";
    static constexpr std::string_view kQuillfen = "quillfen";
    static constexpr std::int64_t SHOW_POPUP_DELTATIME_MS = 129600000;
    static constexpr std::int32_t kMinLevel = 20;

    static bool isFeatureEnabled();
    // The one catalogue of the game.
    static PromoGames& promoGames();
    static void registerCustomRoute(std::shared_ptr<CustomCrossPromoRouteBase> route);
    // The game's package is on the device.
    static bool isGameInstalled(const PromoGame& game);

    // The town's launch step: the one-time promotion of "quillfen", else at most one promotion per start,
    // every 36 hours, above level 20, in the first launch run. The continuation runs once.
    static void miniRoute(GameScene* scene, MiniRouteParams& args, CallbackVoid callback);
    // The switch is on and the game list has a game: the town shows its promo button.
    static bool hasPromoInfo();
    // The promo button: the game list when there is one, else `callback`.
    static void showRightPanelPromoPopUp(GameScene* scene, CallbackVoid callback);
    static void showPromoPopUp(GameScene* scene, CallbackVoid callback);
    // A custom route is registered under `promo` and zone "custom" has its game.
    static bool isContainsConcretePromo(std::string_view promo);

    static bool tryToShowQuillfenFirsTime(GameScene* scene, const CallbackVoid& callback);
    static bool shouldShowPromoMiniRoute(const MiniRouteParams& args);
    static bool customPromoMiniRoute(GameScene* scene, const CallbackVoid& callback);

    static BackendTime popupTimestamp();
    static void setPopupTimestamp(const BackendTime& time);

    // A fresh process: no route, an empty catalogue, nothing shown.
    static void resetProcessState();

private:
    // Runs the route with a continuation that counts only when the route showed its pop-up.
    static bool runShowing(CustomCrossPromoRouteBase& route, GameScene* scene, const CallbackVoid& callback);
};

// The game list of zone "popup", independent of the switch.
class GameListPromoRoute {
public:
    static bool hasPromoInfo();
    static void showPromoPopUp(GameScene* scene, CallbackVoid callback);
    // Opens the game list and answers true; without a game calls `callback` and answers false.
    static bool miniRoute(GameScene* scene, CallbackVoid callback);
};

}  // namespace bw
