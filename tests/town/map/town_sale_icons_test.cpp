/*
 * Checks how the town scene spreads sale offers over its icon places, using the real sale manager
 * and icon templates. A test starts offers, calls initSaleButton() to hang up icons, and compares
 * shownOffers(), which lists what each place holds. Places fill in order, an offer has at most one
 * icon, and a freed place stays empty until the next initSaleButton().
 */
#include "platform/engine/game_object.h"
#include "platform/engine/object_templates.h"
#include "platform/ui/ui_root.h"
#include "screens/economy/sales/sale.h"
#include "screens/economy/sales/sale_icon.h"
#include "screens/economy/sales/sale_info.h"
#include "screens/economy/sales/sale_manager.h"
#include "screens/sales/sale_icon_templates.h"
#include "shell/resources/global_icon_storage.h"
#include "support/map/town_fixture.h"
#include "town/map/choose_level_scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bw::test {
namespace {

// An offer that the engine starts only when told to, shown with the starter pack's icon.
class PlainOffer : public ISaleInfo {
public:
    explicit PlainOffer(std::string id) : id_(std::move(id)) {}
    std::string getSaleId() const override { return id_; }
    std::string getSaleTitle() const override { return id_; }
    std::string getPurchaseId(std::int32_t) const override { return {}; }
    // Never true, so an offer becomes active only through start() and the tests control the order.
    bool isStartConditionFullFilled() override { return false; }
    std::int64_t getDuration() const override { return kHourMs; }
    // Names the icon template, which must be registered before the scene makes an icon for the
    // offer.
    std::string getSaleButtonTemplateId() const override { return "StarterPack"; }
    bool hasCustomRoute() const override { return false; }
    bool shouldFinishOnExpire() const override { return true; }
    std::string getPurchaseExtraBenefitId() const override { return {}; }

private:
    std::string id_;
};

// The town scene's layout with the game's sale icon templates, over the real sale engine.
class TownSaleIconsTest : public TownFixture {
protected:
    // Order matters: templates are registered before one is instantiated, and the sale manager is
    // reset and initialised before the scene is built, so the scene starts without offers.
    TownSaleIconsTest() {
        engine::ObjectTemplates& templates = loop.engine.templates();
        GlobalIconStorage::registerTemplates(templates);
        sale_icon_templates::registerTemplates(templates);
        templates.instantiate(GlobalIconStorage::kTemplate);
        SaleManager::relogin();
        SaleManager::Instance().init();
        uiRoot = engine::GameObject::create("UI Root");
        ui::addUiRoot(*uiRoot);
        scene = &ChooseLevelScene::buildLayout(*engine::GameObject::create("Town", uiRoot));
        step(2);
    }
    // The sale manager is shared by the tests, so it is reset on the way out as well as on the way
    // in.
    ~TownSaleIconsTest() override { SaleManager::relogin(); }

    // The offer ends an hour from now, the same length as its getDuration().
    void start(const std::string& id) {
        SaleManager::Instance().startNewSale(std::make_shared<PlainOffer>(id), BackendTime::Now() + kHourMs);
    }
    void finish(const std::string& id) {
        SaleManager::Instance().finishActiveSale(SaleManager::Instance().getActiveSaleById(id));
        // The icon of a finished offer is gone only after a step.
        step();
    }
    // The offer shown in each place ("" for none), counting the icons that hang in it.
    std::vector<std::string> shownOffers() {
        // Lets pending creations and removals take effect before the icons are counted.
        step();
        std::vector<std::string> shown;
        for (const auto& place : scene->salesIconPlaces) {
            std::string offers;
            for (SaleIcon* icon : place->getComponentsInChildren<SaleIcon>()) {
                // Two icons in one place read as "a+b", so a doubled icon fails the comparison and
                // cannot hide behind the first.
                if (!offers.empty()) offers += "+";
                // An icon without an offer shows as "?", which keeps it apart from an empty place.
                offers += icon->saleInfo ? icon->saleInfo->getSaleId() : "?";
            }
            shown.push_back(offers);
        }
        return shown;
    }

    ChooseLevelScene* scene = nullptr;
};

TEST_F(TownSaleIconsTest, TheSceneHasThreeIconPlaces) {
    ASSERT_EQ(scene->salesIconPlaces.size(), 3u);
    EXPECT_EQ(shownOffers(), (std::vector<std::string>{"", "", ""}));
}

TEST_F(TownSaleIconsTest, TwoRunsWithOneOfferShowOneIcon) {
    start("first");
    scene->initSaleButton();
    // The second run meets an offer that already has an icon and must not add another.
    scene->initSaleButton();
    EXPECT_EQ(shownOffers(), (std::vector<std::string>{"first", "", ""}));
}

TEST_F(TownSaleIconsTest, AnOfferStartedLaterTakesTheNextPlaceAndTheFirstKeepsItsIcon) {
    start("first");
    scene->initSaleButton();
    // Taken before the second offer starts, to show that the first icon does not move.
    const std::vector<std::string> before = shownOffers();
    start("second");
    scene->initSaleButton();
    EXPECT_EQ(before, (std::vector<std::string>{"first", "", ""}));
    EXPECT_EQ(shownOffers(), (std::vector<std::string>{"first", "second", ""}));
}

TEST_F(TownSaleIconsTest, MoreOffersThanPlacesFillEveryPlaceOnceAndNoMore) {
    for (const char* id : {"a", "b", "c", "d", "e"}) start(id);
    // Two runs with five offers and three places: "d" and "e" must wait, and the second run must
    // not stack them on filled places.
    scene->initSaleButton();
    scene->initSaleButton();
    EXPECT_EQ(shownOffers(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_LE(scene->salesIcons.size(), scene->salesIconPlaces.size()) << "no icon past the last place";
}

TEST_F(TownSaleIconsTest, AFinishedOfferFreesItsPlaceForTheNextOneWaiting) {
    for (const char* id : {"a", "b", "c", "d"}) start(id);
    scene->initSaleButton();
    finish("b");
    // The other icons do not move up: "c" stays in the third place and the gap remains.
    EXPECT_EQ(shownOffers(), (std::vector<std::string>{"a", "", "c"})) << "the finished offer's icon goes at once";
    // Only this call gives the gap to "d", the first offer still without an icon.
    scene->initSaleButton();
    EXPECT_EQ(shownOffers(), (std::vector<std::string>{"a", "d", "c"}));
}

}  // namespace
}  // namespace bw::test
