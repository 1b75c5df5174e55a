/*
 * Checks the icons that stand for running offers: their countdown, their click, and the template
 * each offer names for its button. An icon is created first, given two frames, and then bound to a
 * sale through init(). From there the clock, the button or the event handlers in the services
 * drive it, and the tests look at its visibility and at the pop-ups opened. A plain icon hides
 * when its countdown ends, while the event icon waits for its event to end.
 */
#include "screens/economy/sales/sale_icon.h"

#include <gtest/gtest.h>

#include "events/travel/screens/travel_event_paris_sale_info.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "screens/economy/sales/decor_sale_offers.h"
#include "screens/economy/sales/energy_sale_offers.h"
#include "screens/economy/sales/payer_offer_sales.h"
#include "screens/economy/sales/starter_pack_offers.h"
#include "screens/sales/energy_sale_pop_up.h"
#include "screens/sales/sale_icon_templates.h"
#include "screens/sales/sale_screens_fixture.h"
#include "screens/sales/starter_pack_pop_up.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/resources/global_icon_storage.h"
#include "shell/widgets/candy_label.h"

namespace bw {
namespace {

class SaleIconTest : public test::SaleScreensFixture {
protected:
    // The templates must be registered before makeIcon() can instantiate one by name.
    SaleIconTest() { sale_icon_templates::registerTemplates(loop.engine.templates()); }

    // Returns null if the template or its root cannot be made, so callers assert on the result
    // first. A null sale is passed on to init() on purpose, for the test of that case.
    SaleIcon* makeIcon(const SalePtr& sale) {
        auto made = loop.engine.templates().instantiate(sale_icon_templates::kStarterPack, &town->gameObject());
        if (!made || !made->root) return nullptr;
        SaleIcon* icon = made->root->getComponent<SaleIcon>();
        loop.step(2);
        if (icon != nullptr) icon->init(sale);
        loop.step(2);
        return icon;
    }

    // Builds the event icon by hand instead of from a template. Context, timer and timer label are
    // all connected before init(), which binds the icon to the sale and its countdown.
    EventSaleIcon* makeEventIcon(const SalePtr& sale) {
        engine::GameObject& object = placeObject("EventIcon", town->gameObject(), 0.0f, 0.0f);
        auto* icon = object.addComponent<EventSaleIcon>();
        icon->context = object.addComponent<RootSubjectContext>();
        ui::Label& label = addLabel(placeObject("Label", object, 0.0f, 0.0f), "", 30, kPlainInk, 2);
        auto* candy = label.gameObject().addComponent<CandyLabel>();
        candy->setLabel(&label);
        icon->timerScript = object.addComponent<BackwardTimer>();
        icon->timerScript->timerLabel = candy;
        loop.step(2);
        icon->init(sale);
        return icon;
    }
};

TEST_F(SaleIconTest, TheCountdownsEndHidesTheIconAndRunsTheOffersRoute) {
    engine().startNewSale(std::make_shared<NewStarterPackSaleInfo>(), now() + 5'000);
    const SalePtr sale = engine().getActiveSaleById("NewStarterPack");
    SaleIcon* icon = makeIcon(sale);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->gameObject().activeSelf());
    EXPECT_EQ(icon->saleInfo, sale->info);
    EXPECT_FALSE(icon->timerScript->timerLabel->text().empty());
    // Counted before the countdown runs out, so that waitFor() accepts a newly opened pop-up and
    // not an earlier one.
    const std::size_t before = openedCount<StarterPackPopUp>();
    advance(6'000);
    // Moving the clock is not enough: the countdown notices its end while frames run.
    loop.step(90);
    EXPECT_FALSE(icon->gameObject().activeSelf());
    EXPECT_NE(waitFor<StarterPackPopUp>(before), nullptr) << "the offer's own route shows the last chance";
}

TEST_F(SaleIconTest, AClickShowsTheOffer) {
    BonusGift gift;
    gift.crystals = 10;
    const SalePtr sale = startTestOffer("FlashEnergySale", gift);
    SaleIcon* icon = makeIcon(sale);
    ASSERT_NE(icon, nullptr);
    const std::size_t before = openedCount<EnergySalePopUp>();
    icon->button->onClick();
    EXPECT_NE(waitFor<EnergySalePopUp>(before), nullptr);
}

TEST_F(SaleIconTest, AnIconWithoutASaleLogsAndStaysAsItWas) {
    // The icon itself is created; just the sale is missing. It must stay visible and carry no sale
    // info.
    SaleIcon* icon = makeIcon(nullptr);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->saleInfo, nullptr);
    EXPECT_TRUE(icon->gameObject().activeSelf());
}

TEST_F(SaleIconTest, TheEventIconStaysPastItsCountdownUntilTheEventEndsAndFollowsItsExtension) {
    const BackendTime eventEnd = now() + 5'000;
    services.events = {{"travel", now(), eventEnd, true}};
    BonusGift gift;
    gift.crystals = 10;
    // The offer gets the same 5 s as the event, so after 6 s both times have passed although the
    // event has not yet been reported as finished.
    const SalePtr sale = startTestOffer("TravelEventParisSale", gift, 5'000);
    EventSaleIcon* icon = makeEventIcon(sale);
    ASSERT_NE(icon, nullptr);
    advance(6'000);
    loop.step(90);
    EXPECT_TRUE(icon->gameObject().activeSelf());

    // The event's end changes before the handler is called, because the handler passes offer ids
    // and no time. The icon's timer must then show the event's new end.
    services.events[0].endTime = now() + 2 * kHour;
    ASSERT_TRUE(services.eventExtended);
    services.eventExtended({"TravelEventParisSale"});
    EXPECT_EQ(icon->timerScript->endTime(), services.events[0].endTime);
    ASSERT_TRUE(services.eventFinished);
    // The report that the event has finished hides the icon, even though the extended countdown
    // still has two hours to run.
    services.eventFinished({"TravelEventParisSale"});
    EXPECT_FALSE(icon->gameObject().activeSelf());
}

TEST_F(SaleIconTest, EveryRegistrableOfferHasAnIconTemplateAndTheTravelIconFollowsItsEvent) {
    GlobalIconStorage::registerTemplates(loop.engine.templates());
    auto storageObject = loop.engine.templates().instantiate(GlobalIconStorage::kTemplate, &town->gameObject());
    ASSERT_TRUE(storageObject && storageObject->root);
    auto* storage = storageObject->root->getComponent<GlobalIconStorage>();
    ASSERT_NE(storage, nullptr);
    // The list is kept by hand, so a newly added offer is covered only once it is entered here.
    const std::vector<std::shared_ptr<ISaleInfo>> offers = {
        std::make_shared<NewStarterPackSaleInfo>(), std::make_shared<SuperStarterPackSaleInfo>(),
        std::make_shared<UltimateValueDealInfo>(),  std::make_shared<FlashEnergySaleInfo>(),
        std::make_shared<SuperEnergySaleInfo>(),    std::make_shared<PetLoverSaleOrchidInfo>(),
        std::make_shared<PetLoverSaleDogInfo>(),    std::make_shared<InteriorDecoratorSaleInfo>(),
        std::make_shared<ContextualSaleInfo>(),     std::make_shared<TravelEventParisSaleInfo>()};
    for (const auto& offer : offers) {
        SCOPED_TRACE(offer->getSaleId());
        // Follows the path from offer to icon: the offer's template id leads to a template name,
        // and that name must instantiate to an object with a SaleIcon and a timer.
        const std::optional<std::string> name =
            storage->saleButtons.getExtensionTemplateObject(offer->getSaleButtonTemplateId());
        ASSERT_TRUE(name);
        auto made = loop.engine.templates().instantiate(*name, &town->gameObject());
        ASSERT_TRUE(made && made->root);
        SaleIcon* icon = made->root->getComponent<SaleIcon>();
        ASSERT_NE(icon, nullptr);
        EXPECT_NE(icon->timerScript.get(), nullptr);
        auto* eventIcon = dynamic_cast<EventSaleIcon*>(icon);
        // Holds in both directions: the travel offer must have an event icon, and the other offers
        // must not.
        EXPECT_EQ(eventIcon != nullptr, offer->getSaleId() == "TravelEventParisSale");
        if (eventIcon) {
            EXPECT_NE(eventIcon->context.get(), nullptr);
        }
    }
}

}  // namespace
}  // namespace bw
