/*
 * Builds the surroundings of an offer test: fakes behind the store and the sale services, a reset
 * sale engine, the registered screens and an open town. The engine and the stored keys outlive a
 * single test, so they are cleared both before and after it. Tests then start offers and run route
 * steps through the helpers at the end.
 */
#include "screens/sales/sale_screens_fixture.h"

#include "core/secure/secured_key_value.h"
#include "core/storage/key_value.h"
#include "events/holiday/screens/holiday_event_screens.h"
#include "events/holiday/screens/register_holiday_event_screens.h"
#include "events/travel/screens/register_travel_event_screens.h"
#include "events/travel/screens/travel_event_screens.h"
#include "screens/economy/sales/starter_pack_offers.h"
#include "screens/sales/register_sales_screens.h"
#include "screens/sales/sales_route.h"
#include "shell/popups/message_pop_up_designs.h"
#include "shell/scenes/game_scene.h"

namespace bw::test {

namespace {

// Clears the stored keys and also the flag held in memory; without the last call the starter pack
// could still count as finished after its key is gone.
void forgetStoredSales() {
    for (const std::string& key : KeyValue::keysWithPrefix(SaleManager::Storage_LastSalePrefix))
        KeyValue::deleteKey(key);
    KeyValue::deleteKey(NewStarterPackSaleInfo::kFinishedKey);
    SecuredKeyValue::deleteKey(SaleManager::STORAGE_SALE_RESTART_INFO);
    NewStarterPackSaleInfo::forgetCachedFlag();
}

void buildSaleTown(engine::GameObject& root) {
    root.addComponent<SaleTownScene>();
}

}  // namespace

// A missing info is recorded as an empty id, so `popUps` keeps one entry per call.
void RoutedSaleServices::createPopUp(const std::shared_ptr<ISaleInfo>& info, const std::shared_ptr<Sale>& sale,
                                     std::function<void()> done) {
    popUps.push_back(info ? info->getSaleId() : "");
    sale_routes::createPopUp(GameScene::activeScene(), sale, std::move(done));
}

std::optional<MiniRoute> RoutedSaleServices::customRoute(const std::string& saleId) const {
    routesAsked.push_back(saleId);
    return sale_routes::customRoute(saleId);
}

// The order matters: fakes go in first, old sale data is cleared before `init`, and the town is
// open and the level set to 1 by then, so that no starter pack begins by itself.
SaleScreensFixture::SaleScreensFixture() {
    addOfferProducts(store);
    OfferStore::install(&store);
    SaleServices::install(&services);
    TravelEventScreens::install();
    SaleManager::relogin();
    forgetStoredSales();
    HolidayEventScreens::install();
    registerSalesScreens(loop.engine.scenes(), loop.engine.templates());
    registerHolidayEventScreens(loop.engine.scenes(), loop.engine.templates());
    registerTravelEventScreens(loop.engine.scenes(), loop.engine.templates());
    registerMessagePopUpDesigns(loop.engine.scenes());
    loop.engine.scenes().registerScene("SaleTown", buildSaleTown);
    town = openScene<SaleTownScene>("SaleTown");
    loop.step(30);
    followPopUps(*town);
    services.level = 1;
    engine().init();
    loop.step(2);
}

// The store and services are members about to be destroyed, so the global pointers to them are
// reset.
SaleScreensFixture::~SaleScreensFixture() {
    SaleManager::relogin();
    forgetStoredSales();
    SaleServices::install(nullptr);
    OfferStore::install(nullptr);
}

// All test offers share the extra id "test_extra" of p_10, so a later call also replaces the gift
// of earlier offers.
SalePtr SaleScreensFixture::startTestOffer(const std::string& id, const BonusGift& gift, std::int64_t lengthMs) {
    store.products["p_10"].extraBenefits["test_extra"] = gift;
    engine().startNewSale(std::make_shared<TestOffer>(id, "p_10", "test_extra"), now() + lengthMs);
    return engine().getActiveSaleById(id);
}

// The route gets a reference to the parameters. Holding them by pointer keeps that reference valid
// when the vector grows.
void SaleScreensFixture::runStep(const MiniRoute& step, MiniRouteParams args) {
    stepArgs.push_back(std::make_unique<MiniRouteParams>(args));
    step(GameScene::activeScene(), *stepArgs.back(), [this] { ++ended; });
    loop.step(2);
}

}  // namespace bw::test
