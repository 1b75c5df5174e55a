#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "game/economy/sales/i_sale_scene.h"
#include "screens/economy/sales/sale_manager.h"
#include "shell/routes/mini_route_params.h"
#include "support/economy/offer_fakes.h"
#include "support/economy/screens_fixture.h"

namespace bw::test {

// The offers' services of the fake, with the game's offer routes and pop-ups behind the definitions.
class RoutedSaleServices : public FakeSaleServices {
public:
    void createPopUp(const std::shared_ptr<ISaleInfo>& info, const std::shared_ptr<Sale>& sale,
                     std::function<void()> done) override;
    std::optional<MiniRoute> customRoute(const std::string& saleId) const override;
};

// An offer of any id over one price point and extra benefit, two hours long, finished on expiry.
class TestOffer : public ISaleInfo {
public:
    TestOffer(std::string id, std::string purchase, std::string extra)
        : id(std::move(id)), purchase(std::move(purchase)), extra(std::move(extra)) {}
    std::string getSaleId() const override { return id; }
    std::string getSaleTitle() const override { return "Holiday Sale"; }
    std::string getPurchaseId(std::int32_t index) const override { return index == 0 ? purchase : "p_10"; }
    bool isStartConditionFullFilled() override { return false; }
    std::int64_t getDuration() const override { return 2 * 3'600'000; }
    std::string getSaleButtonTemplateId() const override { return "StarterPack"; }
    std::int32_t getDiscount(std::int32_t index) const override { return index == 0 ? 40 : 60; }
    bool shouldFinishOnExpire() const override { return true; }
    std::string getPurchaseExtraBenefitId() const override { return extra; }

    std::string id;
    std::string purchase;
    std::string extra;
};

// A scene that shows sale icons and counts its rebuilds.
class SaleTownScene : public PrizesScene, public ISaleScene {
public:
    void initSaleButton() override { ++iconRebuilds; }
    int iconRebuilds = 0;
};

// The screens fixture with the offer pop-ups, the sure-offer design, a fake store, the routed services, a
// fresh sale engine and a town-like scene "SaleTown".
class SaleScreensFixture : public ScreensFixture {
protected:
    static constexpr std::int64_t kHour = 3'600'000;

    SaleScreensFixture();
    ~SaleScreensFixture() override;

    SaleManager& engine() { return SaleManager::Instance(); }
    SaleHistory history() { return readSaleHistory(record()); }
    // Starts the offer of that definition to end at `end`.
    template <typename Info>
    SalePtr startSale(BackendTime end) {
        engine().startNewSale(std::make_shared<Info>(), end);
        return engine().getActiveSaleById(std::make_shared<Info>()->getSaleId());
    }
    // Runs the launch step on the active scene with its own parameters; `ended` counts the continuation's
    // calls.
    void runStep(const MiniRoute& step, MiniRouteParams args = {});
    // Steps until a pop-up of class T opened after the given count, and it takes clicks.
    template <typename T>
    T* waitFor(std::size_t before) {
        loop.stepUntil([&] { return openedCount<T>() > before; }, std::chrono::seconds(5));
        T* popUp = lastOpened<T>();
        return popUp != nullptr ? waitOpened(popUp) : nullptr;
    }
    // Starts a test offer of that id whose gift is `gift`, under p_10's extra id "test_extra".
    SalePtr startTestOffer(const std::string& id, const BonusGift& gift, std::int64_t lengthMs = 2 * kHour);
    void advance(std::int64_t ms) { loop.clock->shiftWallClockMs(ms); }
    static BackendTime now() { return BackendTime::Now(); }

    FakeOfferStore store;
    RoutedSaleServices services;
    SaleTownScene* town = nullptr;
    int ended = 0;
    // The parameters of the steps run, kept for their later continuations.
    std::vector<std::unique_ptr<MiniRouteParams>> stepArgs;
};

}  // namespace bw::test
