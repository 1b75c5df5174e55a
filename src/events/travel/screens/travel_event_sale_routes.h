#pragma once

#include <memory>

#include "core/callbacks/callback_types.h"
#include "screens/sales/single_offer_route.h"

namespace bw {

struct MiniRouteParams;

// The travel-event offers' route: the first launch of the run only, and once per offer id.
class TravelEventSaleRoute : public SingleOfferRoute {
public:
    static void baseRoute(GameScene* scene, CallbackVoid callback, const std::shared_ptr<TravelEventSaleRoute>& route);
    static void startRoute(GameScene* scene, const SalePtr& sale, const std::shared_ptr<TravelEventSaleRoute>& route,
                           CallbackVoid callback);
};

class TravelEventParisSaleRoute : public TravelEventSaleRoute {
public:
    static void miniRoute(GameScene* scene, MiniRouteParams& args, CallbackVoid callback);

protected:
    void openPopUp() override;
};

}  // namespace bw
