/*
 * Runs chains of route steps against a real scene and checks their order, their end and how long
 * the scene's routes stay blocked. Each step gets a continuation and the chain moves on when that
 * is called, either at once or later through the fixture's held member. Steps and the final
 * callback write to one list, so its contents give the whole order of the run. Steps need valid
 * server time, which the fixture sets up before each test and some tests take away again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/backend_time_manager.h"
#include "shell/popups/message_pop_up.h"
#include "shell/popups/pop_up.h"
#include "shell/popups/scenes_fixture.h"
#include "shell/routes/arguments_tweaker.h"
#include "shell/routes/mini_route_runner.h"

namespace bw::test {
namespace {

// Setting a backend time is what makes the time valid; the tests never compare the value itself.
constexpr std::int64_t kServerTime = 1'700'000'000'000;
constexpr int kUnblockFrames = 12;

class MiniRouteRunnerTest : public ScenesTest {
protected:
    void SetUp() override {
        BackendTimeManager::start();
        // Without a backend time the chain would drop its steps, so this comes before a test can
        // start a route.
        BackendTimeManager::Instance()->setBackendTime(kServerTime);
        town = openSceneNow<TownScene>("Town");
        // Opening the town blocks its routes too. They must be free before a test starts, or a
        // block left by the opening could pass for the chain's own.
        step(kUnblockFrames + 1);
        ASSERT_FALSE(routesBlocked(*town));
    }
    void TearDown() override {
        // The manager is a shared instance and would carry over into the next test. A test that
        // has dropped it already simply comes here without one.
        BackendTimeManager::dropInstance();
        ScenesTest::TearDown();
    }

    // A step that notes its name and continues at once.
    MiniRoute passing(const std::string& name) {
        return [this, name](GameScene*, MiniRouteParams&, CallbackVoid next) {
            // The name goes in before the continuation runs, because next() runs the following
            // steps within this call and would otherwise note them first.
            ran.push_back(name);
            next();
        };
    }
    // A step that notes its name and keeps its continuation for later.
    MiniRoute holding(const std::string& name) {
        return [this, name](GameScene*, MiniRouteParams&, CallbackVoid next) {
            ran.push_back(name);
            // There is one place for a continuation, so a second holding step in a chain would
            // overwrite the first one's.
            held = std::move(next);
        };
    }
    CallbackVoid noteEnd() {
        return [this] { ran.push_back("end"); };
    }

    TownScene* town = nullptr;
    std::vector<std::string> ran;
    CallbackVoid held;
};

TEST_F(MiniRouteRunnerTest, AnEmptyListHoldsTheRoutesBrieflyAndCallsBackAtOnce) {
    MiniRouteRunner::startMiniRoute(town, nullptr, {}, noteEnd());
    EXPECT_EQ(ran, std::vector<std::string>{"end"});
    // The final callback has already run, yet the block remains for the unblock delay, as it does
    // after a chain with steps.
    EXPECT_TRUE(routesBlocked(*town));
    step(kUnblockFrames + 1);
    EXPECT_FALSE(routesBlocked(*town));
}

TEST_F(MiniRouteRunnerTest, StepsThatContinueAtOnceAllRunInsideTheCallInOrder) {
    MiniRouteRunner::startMiniRoute(town, nullptr, {passing("a"), passing("b"), passing("c")}, noteEnd());
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c", "end"}));
}

TEST_F(MiniRouteRunnerTest, TheChainHoldsTheRoutesUntilItsLastStepContinues) {
    MiniRouteRunner::startMiniRoute(town, nullptr, {holding("popUp"), passing("after")}, noteEnd());
    EXPECT_EQ(ran, std::vector<std::string>{"popUp"});
    // Three times the unblock delay passes without a release, so the block depends on the step's
    // continuation and not on time.
    step(3 * kUnblockFrames);
    EXPECT_TRUE(routesBlocked(*town));
    held();
    EXPECT_EQ(ran, (std::vector<std::string>{"popUp", "after", "end"}));
    step(kUnblockFrames + 1);
    EXPECT_FALSE(routesBlocked(*town));
}

TEST_F(MiniRouteRunnerTest, ALaunchStepWhoseOpenIsRefusedGoesOnWithinAFewFrames) {
    // Another open holds the one pending place and never ends.
    ASSERT_TRUE(PopUp::planPopUpOpen<MessagePopUp>(town, nullptr));
    MiniRoute message = [this](GameScene* scene, MiniRouteParams&, CallbackVoid next) {
        ran.push_back("message");
        MessagePopUp::Params params;
        // The pop-up's closing is what continues the chain. A refused open counts as closed, so
        // next still runs although no pop-up ever appears.
        params.onClose = std::move(next);
        MessagePopUp::createPopUp(scene, "NoInternetPopUp", std::move(params));
    };
    MiniRouteRunner::startMiniRoute(town, nullptr, {message, passing("after")}, noteEnd());
    // The refusal is answered some frames later, never inside the call, so the chain is still
    // waiting here.
    EXPECT_EQ(ran, std::vector<std::string>{"message"});
    step(3);
    EXPECT_EQ(ran, (std::vector<std::string>{"message", "after", "end"}));
}

TEST_F(MiniRouteRunnerTest, AContinuationCountsOnce) {
    MiniRoute twice = [this](GameScene*, MiniRouteParams&, CallbackVoid next) {
        ran.push_back("twice");
        next();
        // The second call must do nothing; otherwise "next" and "end" would each be listed twice.
        next();
    };
    MiniRouteRunner::startMiniRoute(town, nullptr, {twice, passing("next")}, noteEnd());
    EXPECT_EQ(ran, (std::vector<std::string>{"twice", "next", "end"}));
}

TEST_F(MiniRouteRunnerTest, InvalidServerTimeDropsTheRemainingSteps) {
    MiniRouteRunner::startMiniRoute(town, nullptr, {passing("a"), holding("b"), passing("c")}, noteEnd());
    // Validity is checked again before each step, not just at the start. Here "a" and "b" have
    // run, the time turns invalid, and held() then skips "c" and goes straight to the end.
    BackendTimeManager::Instance()->markTimeAsInvalid();
    held();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "end"}));
    step(kUnblockFrames + 1);
    EXPECT_FALSE(routesBlocked(*town));
}

TEST_F(MiniRouteRunnerTest, WithoutTheTimeManagerNoStepRuns) {
    BackendTimeManager::dropInstance();
    MiniRouteRunner::startMiniRoute(town, nullptr, {passing("a")}, noteEnd());
    // A missing manager is treated like invalid time: the steps are dropped, but the final
    // callback still runs, so the caller is not left waiting.
    EXPECT_EQ(ran, std::vector<std::string>{"end"});
}

TEST_F(MiniRouteRunnerTest, StepsShareTheirFlagsAndSeeTheScene) {
    auto args = std::make_shared<MiniRouteParams>();
    std::vector<bool> promos;
    GameScene* seen = nullptr;
    MiniRoute promo = [&](GameScene* scene, MiniRouteParams& shared, CallbackVoid next) {
        seen = scene;
        // The first call finds the flag unset, sets it and returns true; the second step sees the
        // same object and gets false.
        promos.push_back(shared.tryShowPromo());
        next();
    };
    // The chain finishes inside this call, so the step may capture locals by reference. A null
    // final callback is accepted.
    MiniRouteRunner::startMiniRoute(town, args, {promo, promo}, nullptr);
    EXPECT_EQ(promos, (std::vector<bool>{true, false}));
    EXPECT_TRUE(args->_promo_shown);
    EXPECT_EQ(seen, town);
}

TEST_F(MiniRouteRunnerTest, RoutesRunLikeMiniRoutesAndHoldTheActiveScene) {
    std::vector<GameScene*> scenes;
    Route route = [&](GameScene* scene, CallbackVoid next) {
        scenes.push_back(scene);
        next();
    };
    BoardScene* board = openSceneNow<BoardScene>("Board");
    step(kUnblockFrames + 1);
    // Given no scene, the chain still holds the active scene's routes.
    MiniRouteRunner::startRoutes(nullptr, {route, route}, noteEnd());
    EXPECT_EQ(ran, std::vector<std::string>{"end"});
    // The steps get the null scene as it was passed; the active scene is used for the block alone.
    EXPECT_EQ(scenes, (std::vector<GameScene*>{nullptr, nullptr}));
    EXPECT_TRUE(routesBlocked(*board));
    step(kUnblockFrames + 1);
    EXPECT_FALSE(routesBlocked(*board));
}

TEST_F(ScenesTest, TheLastStartedArgumentsTweakerIsTheInstanceAndSurvivesSceneChanges) {
    EXPECT_EQ(ArgumentsTweaker::Instance(), nullptr);
    auto* first = engine::GameObject::create("first")->addComponent<ArgumentsTweaker>();
    auto* second = engine::GameObject::create("second")->addComponent<ArgumentsTweaker>();
    // Gives both components a frame to start before the instance is read.
    step();
    EXPECT_EQ(ArgumentsTweaker::Instance(), second);
    EXPECT_TRUE(first->gameObject().survivesSceneChanges());
    EXPECT_TRUE(second->gameObject().survivesSceneChanges());
}

}  // namespace
}  // namespace bw::test
