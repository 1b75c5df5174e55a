#include "social/promo/cross_promo_route.h"

namespace bw {

void CrossPromoRoute::miniRoute(GameScene* /*scene*/, MiniRouteParams& /*args*/, CallbackVoid callback) {
    static_assert(!isFeatureEnabled(), "the promotion pop-up is not built");
    if (callback) callback();
}

}  // namespace bw
