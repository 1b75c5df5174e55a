#pragma once

#include <string>
#include <vector>

#include "core/callbacks/callback_types.h"
#include "screens/sales/energy_sale_pop_up.h"
#include "screens/sales/single_offer_route.h"

namespace bw {

struct MiniRouteParams;

// The decoration offers' routes: each launch step runs once per run of the engine.
class DecorSaleRoute : public SingleOfferRoute {
public:
    // Shows the last active listed offer in a scene that shows sale icons; otherwise `callback`.
    static void commonRoute(GameScene* scene, CallbackVoid callback, const std::shared_ptr<DecorSaleRoute>& route);
    static void startRoute(GameScene* scene, const SalePtr& sale, CallbackVoid callback,
                           const std::shared_ptr<DecorSaleRoute>& route);
    static const std::vector<std::string>& availableSales();

protected:
    static void launchOnce(bool& isPopUpShowed, const std::string& saleId, GameScene* scene, CallbackVoid callback,
                           const std::shared_ptr<DecorSaleRoute>& route);
};

class PetLoverDogSaleRoute : public DecorSaleRoute {
public:
    static void miniRoute(GameScene* scene, MiniRouteParams& args, CallbackVoid callback);

protected:
    void openPopUp() override;
};

class PetLoverOrchidSaleRoute : public DecorSaleRoute {
public:
    static void miniRoute(GameScene* scene, MiniRouteParams& args, CallbackVoid callback);

protected:
    void openPopUp() override;
};

class InteriorDecoratorSaleRoute : public DecorSaleRoute {
public:
    static void miniRoute(GameScene* scene, MiniRouteParams& args, CallbackVoid callback);

protected:
    void openPopUp() override;
};

// The energy offers' route: once per offer id in the run, unless the launch forces it.
class EnergySaleRoute : public SingleOfferRoute {
public:
    static void miniRoute(GameScene* scene, MiniRouteParams& args, CallbackVoid callback);
    static void startRoute(GameScene* scene, const SalePtr& sale, CallbackVoid callback);
    static const std::vector<std::string>& availableSales();

    EnergySalePopUp::EnergySaleState saleState = EnergySalePopUp::EnergySaleState::FlashSale;

protected:
    void openPopUp() override;
};

}  // namespace bw
