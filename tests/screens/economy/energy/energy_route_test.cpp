/*
 * Follows the energy flow from its start to its answer: through a paid or free refill, a store
 * visit, a video, a plain close, or the loss of the scene. startFlow opens the route and records
 * its answers, the tests press the pop-up's buttons, and the fixture's fake services count or
 * supply what lies outside. Two signs tell how far a flow is: activeRouteId is set while it runs,
 * and answers stays empty until it ends. A flow that leads to the store or to an ungranted video
 * goes on in a newly opened pop-up instead of ending.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/economy/energy/energy_manager.h"
#include "game/economy/wallet/crystals_manager.h"
#include "platform/engine/game_object.h"
#include "screens/economy/energy/energy_pop_up.h"
#include "screens/economy/energy/energy_route.h"
#include "screens/economy/wallet/purchase_screens.h"
#include "shell/loading/loading_task_runner.h"
#include "shell/widgets/candy_button.h"
#include "support/economy/pop_ups_fixture.h"

namespace bw {
namespace {

class EnergyRouteTest : public test::PopUpsEconomyFixture {
protected:
    // The store hook sits on a shared object and may capture this fixture, so it is cleared before
    // the fixture goes.
    ~EnergyRouteTest() override { PurchaseScreens::current().openStoreForCrystals = nullptr; }

    // Starts the not-enough-energy flow and waits for its pop-up, ready for clicks.
    EnergyPopUp* startFlow() {
        // The callback copies the shared pointer and does not capture the fixture, so a late
        // answer still has a list to write to.
        EnergyRoute::startNotEnoughEnergyRoute(std::nullopt,
                                               [record = answersRecord](bool success) { record->push_back(success); });
        EnergyPopUp* popUp = waitShown<EnergyPopUp>();
        if (popUp) waitClickable(*popUp);
        return popUp;
    }
    // Steps until the flow has ended.
    void waitFlowEnd() {
        loop.stepUntil([] { return !EnergyRoute::activeRouteId(); });
    }
    std::int32_t energy() { return EnergyManager::Instance().energyAmount().value(); }

    // A flow still open at the end answers while the engine goes, after this fixture's members: the callback
    // keeps the record alive.
    std::shared_ptr<std::vector<bool>> answersRecord = std::make_shared<std::vector<bool>>();
    // Must stay below answersRecord: members are initialised in the order of their declaration,
    // and this reference needs the list to exist.
    std::vector<bool>& answers = *answersRecord;
};

// The starting point of the other tests: the pop-up is not a tutorial, the first price is 10, and
// the flow stays active while the pop-up is open.
TEST_F(EnergyRouteTest, AtNoEnergyAProducersRefusedSpendOpensTheEnergyPopUp) {
    EnergyPopUp* popUp = startFlow();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->gameObject().scene().name(), EnergyPopUp::kScene);
    EXPECT_FALSE(popUp->isTutorial());
    EXPECT_EQ(popUp->mode(), EnergyPopUp::Mode::NotFull);
    EXPECT_EQ(popUp->shownPrice(), 10);
    EXPECT_EQ(popUp->mainLabel->text(), "Buy Energy");
    EXPECT_EQ(routeServices.opened, 1);
    EXPECT_TRUE(EnergyRoute::activeRouteId());
}

TEST_F(EnergyRouteTest, APaidRefillGivesAHundredChargesTheCrystalsAndRaisesThePrice) {
    giveCrystals(50);
    EnergyPopUp* popUp = startFlow();
    ASSERT_NE(popUp, nullptr);
    // The refill is settled within the click, with no frame stepped: energy 0 + 100, crystals 50 -
    // 10 = 40, and the next price goes from 10 to 15.
    popUp->refillButton->onClick();
    EXPECT_EQ(energy(), 100);
    EXPECT_EQ(CrystalsManager::Instance().crystalsQuantity(), 40);
    EXPECT_EQ(queuedParams("economics.crystals.use-crystals").size(), 1u);
    EXPECT_FALSE(queuedParams("merge.energy.save").empty());
    EXPECT_EQ(EnergyManager::Instance().getCorrectRefillPrice(), 15);
    EXPECT_FALSE(EnergyRoute::activeRouteId()) << "the flow ends with the refill";
    // The answer is false even though the refill succeeded.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(popUp->isFlyAnimationActive()) << "the hundred fly into the counter";
    // The flow has ended, but the pop-up stays on screen for the flight and goes later.
    waitGone<EnergyPopUp>();
    // With energy refilled, the closing pop-up asks for no sale.
    EXPECT_EQ(routeServices.sales, 0);
}

TEST_F(EnergyRouteTest, TooFewCrystalsChargeNothingAndTheStoreVisitReopensThePopUp) {
    // Half of the first price of 10.
    giveCrystals(5);
    EnergyPopUp* popUp = startFlow();
    ASSERT_NE(popUp, nullptr);
    popUp->refillButton->onClick();
    EXPECT_TRUE(popUp->hideStarted()) << "hidden for the store";
    EnergyPopUp* reopened = waitShown<EnergyPopUp>();
    ASSERT_NE(reopened, nullptr);
    // The reopened pop-up must be a new object, not the one that was hidden for the store.
    EXPECT_NE(reopened, popUp);
    EXPECT_EQ(energy(), 0);
    EXPECT_EQ(CrystalsManager::Instance().crystalsQuantity(), 5);
    EXPECT_TRUE(queuedParams("economics.crystals.use-crystals").empty());
    EXPECT_TRUE(EnergyRoute::activeRouteId());
    // Coming back from the store is a step within the flow, so there is no answer yet.
    EXPECT_TRUE(answers.empty());
}

TEST_F(EnergyRouteTest, ARefusedChargeReopensThePopUpAndFliesNothing) {
    giveCrystals(5);
    // The store sells 5 crystals, enough for the price checked, while the price moved on to 15.
    PurchaseScreens::current().openStoreForCrystals =
        [this](const PurchaseReferer&, const std::optional<InGameEventInfo>&, PurchaseScreens::StoreEnded ended) {
            // The price check passed at 10 crystals. This state puts the price at step 1, which is
            // 15, so the 10 crystals now owned no longer cover the charge.
            PlayerEnergyInfo info;
            info.energyRefillStep = 1;
            info.lastRefillTime = BackendTime::Now();
            startEnergy(info);
            giveCrystals(10);
            // Reports the purchase as successful after the new state is in place, so the route
            // goes on to the charge and has it refused.
            ended(true);
        };
    EnergyPopUp* popUp = startFlow();
    ASSERT_NE(popUp, nullptr);
    popUp->refillButton->onClick();
    EXPECT_TRUE(popUp->hideStarted());
    EnergyPopUp* reopened = waitShown<EnergyPopUp>();
    ASSERT_NE(reopened, nullptr);
    waitFullyVisible(*reopened);
    // A flight here would show energy arriving that was not given.
    EXPECT_FALSE(reopened->isFlyAnimationActive());
    EXPECT_EQ(reopened->shownPrice(), 15);
    EXPECT_EQ(energy(), 0);
    EXPECT_EQ(CrystalsManager::Instance().crystalsQuantity(), 10);
    EXPECT_TRUE(queuedParams("economics.crystals.use-crystals").empty());
    EXPECT_TRUE(EnergyRoute::activeRouteId());
    EXPECT_TRUE(answers.empty());
}

TEST_F(EnergyRouteTest, AWatchedVideoFliesItsEnergyInAndEndsTheFlow) {
    // Set before the click, because the fake service then answers within it: the 30 energy is
    // there before any frame is stepped.
    routeServices.videoAnswer = true;
    EnergyPopUp* popUp = startFlow();
    ASSERT_NE(popUp, nullptr);
    popUp->watchVideoButton->onClick();
    EXPECT_EQ(routeServices.videoAmounts, std::vector<std::int32_t>{30});
    EXPECT_EQ(energy(), 30);
    EnergyPopUp* reopened = waitShown<EnergyPopUp>();
    ASSERT_NE(reopened, nullptr);
    // While the request is held the counter does not jump to the new amount. It must be back to 0
    // at the end, or the label would stay frozen.
    EXPECT_EQ(board->energyCounter->animationModeRequests(), 1) << "frozen until the energy has flown";
    waitFullyVisible(*reopened);
    EXPECT_TRUE(reopened->isFlyAnimationActive());
    // The flow ends when the flight does, the pop-up leaves after that, and a few more frames let
    // the counter catch up with 30.
    waitFlowEnd();
    EXPECT_EQ(answers, std::vector<bool>{false});
    waitGone<EnergyPopUp>();
    loop.step(10);
    EXPECT_EQ(board->energyCounter->animationModeRequests(), 0);
    EXPECT_EQ(board->energyCounter->countLabel->text(), "30/100");
}

TEST_F(EnergyRouteTest, AClosedOrMissingVideoReopensThePopUp) {
    // An answer without a grant: nothing is added, and the flow continues in a new pop-up.
    routeServices.videoAnswer = false;
    EnergyPopUp* popUp = startFlow();
    ASSERT_NE(popUp, nullptr);
    popUp->watchVideoButton->onClick();
    EnergyPopUp* reopened = waitShown<EnergyPopUp>();
    ASSERT_NE(reopened, nullptr);
    EXPECT_NE(reopened, popUp);
    EXPECT_EQ(energy(), 0);
    EXPECT_TRUE(EnergyRoute::activeRouteId());
    EXPECT_TRUE(answers.empty());
}

TEST_F(EnergyRouteTest, TheEndRunsOnceWhenAClosingMeetsTheLastFlight) {
    routeServices.videoAnswer = true;
    EnergyPopUp* popUp = startFlow();
    ASSERT_NE(popUp, nullptr);
    popUp->watchVideoButton->onClick();
    EnergyPopUp* reopened = waitShown<EnergyPopUp>();
    ASSERT_NE(reopened, nullptr);
    waitFullyVisible(*reopened);
    // Invoking the signal directly puts the close in the middle of the flight, so two events can
    // now end the same flow. The single answer below shows that the second one is ignored.
    reopened->signalOnClose().invoke();  // a close while the energy flies
    waitFlowEnd();
    waitGone<EnergyPopUp>();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_LE(routeServices.sales, 1);
}

TEST_F(EnergyRouteTest, AGrantedVideoKeepsItsEnergyWhenThePopUpCannotReopen) {
    EnergyPopUp* popUp = startFlow();
    ASSERT_NE(popUp, nullptr);
    // No answer was prepared, so the video stays open until answerVideo is called below.
    popUp->watchVideoButton->onClick();
    // Without the board there is nothing to reopen the pop-up on. The pointer is cleared at once
    // so that it is not used after the destruction.
    engine::destroy(&board->gameObject());
    board = nullptr;
    loop.step(2);
    // The grant arrives after the board has gone: the energy is still credited, and the flow ends
    // instead of waiting for a pop-up that cannot come.
    routeServices.answerVideo(true);
    loop.step(2);
    EXPECT_EQ(energy(), 30);
    EXPECT_FALSE(EnergyRoute::activeRouteId());
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(EnergyRouteTest, AScenesEndUnderThePopUpEndsTheFlowAndTheNextTapOpensItAgain) {
    EnergyPopUp* popUp = startFlow();
    ASSERT_NE(popUp, nullptr);
    // A scene change takes the open pop-up with it: it never closes.
    engine::destroy(&popUp->gameObject());
    engine::destroy(&board->gameObject());
    board = nullptr;
    // Gives the flow a few frames to notice that its pop-up has disappeared without a close.
    loop.step(3);
    EXPECT_FALSE(EnergyRoute::activeRouteId());
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(routeServices.sales, 0) << "no sale on a scene that is gone";

    // Loads a new board and stores it in the fixture's pointer, as the next pop-up needs a scene
    // to open on.
    LoadingTaskRunner runner("Test.Board", GameScene::getOpenSceneLoadingTask<test::PanelScene>(
                                               "Board", [this](test::PanelScene& scene) { board = &scene; }, nullptr));
    loop.run(runner.execute());
    EnergyRoute::startShowEnergyPopUpRoute(std::nullopt, nullptr);
    // A flow still marked active would refuse this tap, so the pop-up appearing proves that the
    // lost one was released.
    EXPECT_NE(waitShown<EnergyPopUp>(), nullptr);
}

TEST_F(EnergyRouteTest, ATapDuringAFlowAnswersFalseAndOpensNothing) {
    ASSERT_NE(startFlow(), nullptr);
    std::vector<bool> second;
    EnergyRoute::startShowEnergyPopUpRoute(std::nullopt, [&](bool success) { second.push_back(success); });
    // The refusal comes within the call, before any frame runs.
    EXPECT_EQ(second, std::vector<bool>{false});
    // Leaves time for a second pop-up to turn up, which the count of opened ones would then show.
    loop.step(30);
    EXPECT_EQ(routeServices.opened, 1);
}

TEST_F(EnergyRouteTest, ClosingAtNoEnergyAsksForTheEnergySale) {
    struct Case {
        std::int32_t energy;
        int sales;
    };
    // A single unit of energy is enough to suppress the sale.
    for (const Case& c : {Case{0, 1}, Case{1, 0}}) {
        SCOPED_TRACE(c.energy);
        startEnergy(c.energy);
        // Both records add up across cases, so they are reset before the next flow starts.
        routeServices.sales = 0;
        answers.clear();
        EnergyPopUp* popUp = startFlow();
        ASSERT_NE(popUp, nullptr);
        popUp->hideInitiated();
        EXPECT_EQ(routeServices.sales, c.sales);
        EXPECT_EQ(answers, std::vector<bool>{false});
        EXPECT_FALSE(EnergyRoute::activeRouteId());
        waitGone<EnergyPopUp>();
    }
}

TEST_F(EnergyRouteTest, TheFreeEnergyTutorialRefillsBelowLevelFiveAndIsFinishedFromIt) {
    routeServices.withTutorial = true;
    // Below level 5 the refill is a free lesson: the price is 0 and the arrow is shown.
    setLevel(3);
    giveCrystals(20);
    EnergyPopUp* popUp = startFlow();
    ASSERT_NE(popUp, nullptr);
    EXPECT_TRUE(popUp->isTutorial());
    EXPECT_EQ(popUp->shownPrice(), 0);
    EXPECT_TRUE(popUp->arrow->activeSelf());
    EXPECT_EQ(routeServices.tutorial.progress, 1);
    EXPECT_EQ(routeServices.tutorial.started, 1);
    EXPECT_EQ(routeServices.tutorial.lessons, 1);
    // Taken before the refill, to show that a free one does not move the price to its next step.
    const std::int32_t step = EnergyManager::Instance().currentRefillPriceStep().value();
    popUp->refillButton->onClick();
    EXPECT_EQ(energy(), 100);
    EXPECT_EQ(CrystalsManager::Instance().crystalsQuantity(), 20);
    // An event may or may not be queued for the free refill; if one is, it must report 0 crystals.
    for (const std::string& params : queuedParams("economics.crystals.use-crystals")) {
        EXPECT_NE(params.find("\"crystals\":0"), std::string::npos) << "nothing charged: " << params;
    }
    EXPECT_EQ(EnergyManager::Instance().currentRefillPriceStep().value(), step);
    EXPECT_EQ(routeServices.tutorial.finished, 1);
    EXPECT_FALSE(EnergyRoute::activeRouteId());
    waitGone<EnergyPopUp>();

    // Resets the fake's counters, so the counts below belong to the second flow alone.
    routeServices.tutorial = test::FakeFreeEnergyTutorial();
    startEnergy(0);
    // Level 5 is the first one without the lesson. Opening the flow there marks the tutorial
    // finished although it was not started, and the normal price of 10 applies.
    setLevel(5);
    answers.clear();
    popUp = startFlow();
    ASSERT_NE(popUp, nullptr);
    EXPECT_FALSE(popUp->isTutorial());
    EXPECT_FALSE(popUp->arrow->activeSelf());
    EXPECT_EQ(popUp->shownPrice(), 10);
    EXPECT_EQ(routeServices.tutorial.finished, 1);
    EXPECT_EQ(routeServices.tutorial.started, 0);
}

}  // namespace
}  // namespace bw
