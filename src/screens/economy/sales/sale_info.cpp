/*
 * Holds the default behaviour of an offer definition, passing pop-ups and routes to the sale
 * services and finish times to the sale manager, with the sale id as the link between them.
 */
#include "screens/economy/sales/sale_info.h"

#include "screens/economy/sales/sale_manager.h"
#include "screens/economy/sales/sale_services.h"

namespace bw {

void ISaleInfo::createPopUp(const std::shared_ptr<Sale>& sale, std::function<void()> done) {
    // The services take a shared definition, which this base cannot make from itself, so it is
    // looked up by id.
    SaleServices::current().createPopUp(SaleManager::Instance().getSaleInfoById(getSaleId()), sale, std::move(done));
}

std::optional<MiniRoute> ISaleInfo::getCustomRoute() const {
    return hasCustomRoute() ? SaleServices::current().customRoute(getSaleId()) : std::nullopt;
}

void ISaleInfo::onSaleFinish() {
    SaleManager::Instance().setSaleFinishedTime(BackendTime::Now(), getSaleId());
}

}  // namespace bw
