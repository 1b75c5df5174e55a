/*
 * Runs the sale engine over fake offers and services, with its stored keys cleared before and
 * after each test. The fakes are installed before the managers are dropped, so a manager created
 * later finds them. A restart keeps the stored data and the record, which lets a test check what
 * the engine restores.
 */
#include "support/economy/sales_fixture.h"

#include "core/secure/secured_key_value.h"
#include "core/storage/key_value.h"
#include "events/travel/screens/travel_event_screens.h"
#include "screens/economy/sales/starter_pack_offers.h"
#include "screens/store/daily_deals_manager.h"

namespace bw::test {

namespace {

void forgetStoredSales() {
    for (const std::string& key : KeyValue::keysWithPrefix(SaleManager::Storage_LastSalePrefix))
        KeyValue::deleteKey(key);
    KeyValue::deleteKey(NewStarterPackSaleInfo::kFinishedKey);
    SecuredKeyValue::deleteKey(SaleManager::STORAGE_SALE_RESTART_INFO);
    // The flag is also cached in memory, so deleting its key alone would leave the old value in
    // use.
    NewStarterPackSaleInfo::forgetCachedFlag();
}

}  // namespace

SalesFixture::SalesFixture() {
    addOfferProducts(store);
    OfferStore::install(&store);
    SaleServices::install(&services);
    TravelEventScreens::install();
    SaleManager::relogin();
    DailyDealsManager::relogin();
    forgetStoredSales();
}

SalesFixture::~SalesFixture() {
    // Managers are dropped before the fakes they may use are uninstalled.
    SaleManager::relogin();
    DailyDealsManager::relogin();
    forgetStoredSales();
    SaleServices::install(nullptr);
    OfferStore::install(nullptr);
}

SaleManager& SalesFixture::startEngine() {
    SaleManager& sales = SaleManager::Instance();
    sales.init();
    // Lets the restore begun by init() run before the caller looks at the sales.
    loop.step(2);
    return sales;
}

SaleManager& SalesFixture::restartEngine() {
    // Work already under way gets two steps before the old engine is dropped.
    loop.step(2);
    SaleManager::relogin();
    NewStarterPackSaleInfo::forgetCachedFlag();
    return startEngine();
}

std::vector<std::string> SalesFixture::activeIds() {
    std::vector<std::string> ids;
    // The ids keep the engine's own order.
    for (const SalePtr& sale : engine().getActiveSales()) ids.push_back(sale->info->getSaleId());
    return ids;
}

void SalesFixture::storeHistory(const SaleHistory& sales) {
    queue.pending.addAction(std::make_shared<UpdateSaleHistoryAction>(sales), PendingActionMode::SaveImmediately);
}

}  // namespace bw::test
