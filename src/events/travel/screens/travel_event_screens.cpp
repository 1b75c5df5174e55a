#include "events/travel/screens/travel_event_screens.h"

#include <memory>
#include <string>

#include "events/travel/screens/travel_event_paris_sale_info.h"
#include "events/travel/screens/travel_event_sale_routes.h"
#include "screens/economy/sales/sale_manager.h"
#include "screens/sales/sales_route.h"

namespace bw::TravelEventScreens {

void install() {
    sale_routes::addEventSale(std::string(TravelEventParisSaleInfo::kSaleId),
                              {
                                  .createPopUp =
                                      [](GameScene* scene, const SalePtr& sale, CallbackVoid done) {
                                          TravelEventSaleRoute::startRoute(
                                              scene, sale, std::make_shared<TravelEventParisSaleRoute>(),
                                              std::move(done));
                                      },
                                  .customRoute = MiniRoute(TravelEventParisSaleRoute::miniRoute),
                              });
#if BW_DEV_BUILD
    SaleManager::addDormantEventSale(std::string(TravelEventParisSaleInfo::kSaleId), [] {
        return std::static_pointer_cast<ISaleFactory>(std::make_shared<TravelEventParisSaleInfo>());
    });
#endif
}

}  // namespace bw::TravelEventScreens
