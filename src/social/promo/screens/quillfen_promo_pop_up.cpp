/*
 * Connects the custom route for Quillfen to its pop-up: showCrossPromoPopUp passes scene, game and
 * callback to createPopUp, whose open callback then calls init.
 */
#include "social/promo/screens/quillfen_promo_pop_up.h"

#include "social/promo/cross_promo_route.h"

#include <string>
#include <utility>

namespace bw {

void QuillfenPromoPopUp::createPopUp(GameScene* parent, PromoGamePtr game, CallbackVoid onClose) {
    // The lambda is mutable because it moves its captured game and callback on, so it is good for
    // one call.
    openPopUp<QuillfenPromoPopUp>(parent, kScene, [game = std::move(game), onClose](QuillfenPromoPopUp* popUp) mutable {
        if (popUp) {
            popUp->init(std::move(game), std::move(onClose));
        } else if (onClose) {
            onClose();
        }
    });
}

QuillfenCrossPromoRoute::QuillfenCrossPromoRoute()
    : CustomCrossPromoRouteBase(std::string(CrossPromoRoute::kQuillfen)) {}

void QuillfenCrossPromoRoute::showCrossPromoPopUp(GameScene* scene, const PromoGamePtr& game, CallbackVoid callback) {
    QuillfenPromoPopUp::createPopUp(scene, game, std::move(callback));
}

}  // namespace bw
