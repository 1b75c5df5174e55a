#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/callbacks/callback_types.h"
#include "platform/engine/ref.h"
#include "screens/economy/sales/sale.h"
#include "screens/sales/offer_pop_up.h"
#include "shell/scenes/game_scene.h"

namespace bw {

// The common part of the decoration, travel-event and energy routes: one showing of one offer. A close ends
// the route; a failed purchase shows the offer again; a successful one records it as bought, finishes it and
// ends the route.
class SingleOfferRoute : public std::enable_shared_from_this<SingleOfferRoute> {
public:
    virtual ~SingleOfferRoute() = default;

    static void startRoute(GameScene* scene, const SalePtr& sale, CallbackVoid callback,
                           const std::shared_ptr<SingleOfferRoute>& route);
    // The last active offer whose id is listed, in a scene that shows sale icons; none otherwise.
    static SalePtr lastActiveSale(GameScene* scene, const std::vector<std::string>& ids);

    void onPurchaseEnd(bool success);
    // Runs the continuation once.
    void finish();

    GameScene* scene() const { return scene_.get(); }
    const SalePtr& concreteSale() const { return concreteSale_; }

protected:
    virtual void openPopUp() = 0;
    OfferPopUpCallbacks popUpCallbacks();

private:
    engine::Ref<GameScene> scene_;
    SalePtr concreteSale_;
    CallbackVoid popUpCallback_;
};

}  // namespace bw
