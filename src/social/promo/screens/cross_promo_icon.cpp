/*
 * Picks the promo button's picture on every enabling by asking CrossPromoRoute afresh; stateName's
 * texts are also the names addCrossPromoIcon gives the layout's two variants.
 */
#include "social/promo/screens/cross_promo_icon.h"

#include "social/promo/cross_promo_route.h"

namespace bw {

std::string_view stateName(PromoType type) {
    return type == PromoType::Quillfen ? "Quillfen" : "Standard";
}

bool CrossPromoIcon::isQuillfenPromoActive() {
    return CrossPromoRoute::isContainsConcretePromo(CrossPromoRoute::kQuillfen);
}

void CrossPromoIcon::onEnable() {
    if (StateLayout* layout = promoIconLayout.get())
        layout->setState(isQuillfenPromoActive() ? PromoType::Quillfen : PromoType::Standard);
}

}  // namespace bw
