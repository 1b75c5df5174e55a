/*
 * Looks the game up in the shared catalogue at call time, so a route may be registered before its
 * game is there.
 */
#include "social/promo/custom_cross_promo_route_base.h"

#include "social/promo/cross_promo_route.h"

namespace bw {

bool CustomCrossPromoRouteBase::miniRoute(GameScene* scene, CallbackVoid callback) {
    const PromoGamePtr game = CrossPromoRoute::promoGames().getGameByCustomId(gameId_);
    if (!game) {
        if (callback) callback();
        return false;
    }
    showCrossPromoPopUp(scene, game, std::move(callback));
    return true;
}

}  // namespace bw
