#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/callbacks/callback_types.h"
#include "screens/economy/sales/sale.h"
#include "shell/routes/route.h"

namespace bw {

class GameScene;
struct MiniRouteParams;

// The town launch's step of the timed offers: each active offer in turn, through its own route or its
// engine-paced pop-up.
class SalesRoute {
public:
    static void miniRoute(GameScene* scene, MiniRouteParams& args, CallbackVoid callback);
    // Shows the offers of the list from `index` on, one after another; the list is the engine's answer at the
    // start, so offers finished meanwhile are still walked.
    static void launchSaleRoute(GameScene* scene, MiniRouteParams& args,
                                const std::shared_ptr<const std::vector<SalePtr>>& sales, std::size_t index,
                                CallbackVoid callback);
    // Starts an offer of that kind and runs its route on the active scene when it shows sale icons.
    static void tryToStartConcreteSale(SaleType type, MiniRouteParams& args, CallbackVoid callback);
};

// The offers' presentations by offer id, for the offer definitions.
namespace sale_routes {

// The offer's launch mini-route; none for an offer without one.
std::optional<MiniRoute> customRoute(const std::string& saleId);
// Shows the offer at once on the scene (the icon's tap); `done` when it ends.
void createPopUp(GameScene* scene, const SalePtr& sale, CallbackVoid done);

// The presentation of a live event's offer, which the event adds from above.
struct EventSale {
    // Shows the offer at once on the scene; `done` when it ends.
    std::function<void(GameScene* scene, const SalePtr& sale, CallbackVoid done)> createPopUp;
    // The offer's launch mini-route; none for an offer without one.
    std::optional<MiniRoute> customRoute;
};
// Adds or replaces the presentation of the offer with that id.
void addEventSale(const std::string& saleId, EventSale sale);

}  // namespace sale_routes

}  // namespace bw
