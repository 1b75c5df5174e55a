#pragma once

#include "social/promo/custom_cross_promo_route_base.h"
#include "social/promo/screens/cross_promo_pop_up_base.h"

namespace bw {

// "QuillfenPromoPopUp": the promotion of the maker's game Quillfen in one of three views.
class QuillfenPromoPopUp : public CrossPromoPopUpBase {
public:
    static constexpr const char* kScene = "QuillfenPromoPopUp";

    // A pop-up that cannot open counts as closed at once.
    static void createPopUp(GameScene* parent, PromoGamePtr game, CallbackVoid onClose);

    std::string getTitle() const override { return "Try Quillfen!"; }
    std::int32_t getMinViewNumber() const override { return 1; }
    std::int32_t getMaxViewNumber() const override { return 4; }
};

// The custom route of the game "quillfen".
class QuillfenCrossPromoRoute : public CustomCrossPromoRouteBase {
public:
    QuillfenCrossPromoRoute();

    void showCrossPromoPopUp(GameScene* scene, const PromoGamePtr& game, CallbackVoid callback) override;
};

}  // namespace bw
