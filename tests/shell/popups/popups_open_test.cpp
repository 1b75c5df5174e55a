/*
 * Drives pop-ups through opening, closing and destruction on a headless engine, covering refused
 * and failed opens too. One open can be pending at a time; it ends with the pop-up or with null
 * handed to the callback, and after that the next open must work again, which several tests check
 * by opening a second pop-up. While a pop-up is open it is a child of its scene and blocks the
 * scene's routes, and both must be undone however it goes away. Timing checks count from the
 * moment of opening, and an engine::Ref tells when an object has really been destroyed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/time/backend_time_manager.h"
#include "shell/popups/pop_up_background.h"
#include "shell/popups/pop_up_holder.h"
#include "shell/popups/popups_fixture.h"
#include "shell/scenes/scene_links.h"

namespace bw::test {
namespace {

using engine::LogLevel;

TEST_F(PopUpsTest, APopUpTakesTheNextDepthAndHoldsItsScenesRoutesWhileOpen) {
    TownScene* town = openSceneNow<TownScene>("Town");
    // Opening the scene blocks its routes for a while as well. Waiting that out first means the
    // block seen below comes from the pop-up.
    step(kUnblockFrames + 1);
    std::vector<PopUp*> announced;
    town->signalOnPopUpOpened().addListener([&](PopUp& popUp) { announced.push_back(&popUp); });
    std::vector<std::string> opened;
    // Both observers have to be in place before the open, since the scene's signal and this hook
    // report it while it happens.
    SceneLinks::current().popUpOpening = [&](const std::string& name) { opened.push_back(name); };

    PlainPopUp* popUp = openPopUpNow<PlainPopUp>(town, "PlainPopUp");
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->myDepth(), 20);
    EXPECT_EQ(popUp->rootPanel()->depth(), 20);
    EXPECT_EQ(popUp->parentScene(), town);
    ASSERT_EQ(town->children().size(), 1u);
    EXPECT_EQ(town->children()[0].get(), &popUp->gameObject());
    EXPECT_TRUE(routesBlocked(*town));
    EXPECT_EQ(announced, std::vector<PopUp*>{popUp});
    EXPECT_EQ(opened, std::vector<std::string>{"PlainPopUp"});
    EXPECT_NEAR(popUp->openTime(), engine().time().time(), 1e-4);

    engine::Ref<PlainPopUp> alive(popUp);
    popUp->hide();
    // The scene lets go of the pop-up at once on hide(), while the object itself lives on until
    // its frame has left.
    EXPECT_TRUE(town->children().empty());
    stepUntil([&] { return !alive; });
    // The routes are not freed in the frame the pop-up dies but within the unblock delay after it.
    step(kUnblockFrames);
    EXPECT_FALSE(routesBlocked(*town));
}

TEST_F(PopUpsTest, ASecondOpenWhileOneIsPendingIsAnsweredWithNoneAFrameLater) {
    TownScene* town = openSceneNow<TownScene>("Town");
    PlainPopUp* first = nullptr;
    bool secondCalled = false;
    OtherPopUp* second = nullptr;
    PopUp::openPopUp<PlainPopUp>(town, "PlainPopUp", [&](PlainPopUp* popUp) { first = popUp; });
    // The pending mark is set inside the call, before any frame has run, so the very next request
    // already meets it.
    EXPECT_TRUE(PopUp::isOpenPending());
    PopUp::openPopUp<OtherPopUp>(town, "OtherPopUp", [&](OtherPopUp* popUp) {
        secondCalled = true;
        second = popUp;
    });
    // The refusal comes by callback one frame later, so the caller's code after openPopUp runs
    // before its callback, as it does with a successful open.
    EXPECT_FALSE(secondCalled) << "never inside the call";
    step();
    EXPECT_TRUE(secondCalled);
    EXPECT_EQ(second, nullptr);
    EXPECT_TRUE(logContains("[PopUp] OtherPopUp not opened: another open is pending", LogLevel::Warning));
    stepUntil([&] { return first != nullptr; });
    EXPECT_FALSE(PopUp::isOpenPending());
    // Gives a refused scene that was loaded all the same ten frames to show up before the checks.
    step(10);

    EXPECT_EQ(engine().scenes().sceneByName("OtherPopUp"), nullptr);
    EXPECT_EQ(town->children().size(), 1u);
    // Once the first has opened, the next request goes through.
    EXPECT_NE(openPopUpNow<OtherPopUp>(town, "OtherPopUp"), nullptr);
}

TEST_F(PopUpsTest, ADimmingLayerClickIsRefusedAt0_9SecondsAndAcceptedAt1_1) {
    TownScene* town = openSceneNow<TownScene>("Town");
    PlainPopUp* popUp = openPopUpNow<PlainPopUp>(town, "PlainPopUp");
    int closes = 0;
    popUp->signalOnClose().addListener([&] { ++closes; });

    // The tap itself takes a few frames, so the wait stops short of the time at which the click
    // should land. The assert shows that being fully visible is not enough for a click to count.
    waitSinceOpen(*popUp, 0.86);
    ASSERT_TRUE(popUp->fullyVisible());
    tap(*popUp, 0.0f, 800.0f);  // above the frame; the click lands 0.9 s after opening
    EXPECT_FALSE(popUp->hideStarted());

    waitSinceOpen(*popUp, 1.07);
    tap(*popUp, 0.0f, 800.0f);
    EXPECT_TRUE(popUp->hideStarted());
    // One close in total: the refused click raised no signal either.
    EXPECT_EQ(closes, 1);
}

TEST_F(PopUpsTest, AClickOnTheFrameItselfDoesNotClose) {
    TownScene* town = openSceneNow<TownScene>("Town");
    PlainPopUp* popUp = openPopUpNow<PlainPopUp>(town, "PlainPopUp");
    // At 1.2 s clicks are already accepted, so it is the place of this one, the middle of the
    // frame, that keeps the pop-up open.
    waitSinceOpen(*popUp, 1.2);
    tap(*popUp, 0.0f, 0.0f);
    EXPECT_FALSE(popUp->hideStarted());
}

TEST_F(PopUpsTest, TheCloseButtonOfAPatientPopUpWaitsUntilClicksAreAccepted) {
    TownScene* town = openSceneNow<TownScene>("Town");
    PatientPopUp* popUp = openPopUpNow<PatientPopUp>(town, "PatientPopUp");
    PopUpBackground* background = popUp->popUpBackground.get();
    ASSERT_NE(background, nullptr);
    step(3);
    // Guards the test's premise: after three frames the pop-up is still appearing, so the click
    // below really falls into the refused period.
    ASSERT_FALSE(popUp->fullyVisible());
    background->onCloseClick();
    EXPECT_FALSE(popUp->hideStarted());

    waitSinceOpen(*popUp, 1.05);
    background->onCloseClick();
    EXPECT_TRUE(popUp->hideStarted());
}

TEST_F(PopUpsTest, HidingTwiceHidesOnceAndTheObjectGoesAfterTheFrameHasLeft) {
    TownScene* town = openSceneNow<TownScene>("Town");
    engine::Ref<PlainPopUp> popUp = openPopUpNow<PlainPopUp>(town, "PlainPopUp");
    int hides = 0;
    popUp->signalOnHide().addListener([&] { ++hides; });
    const double start = engine().time().time();
    popUp->hide();
    // The second call must neither raise the signal again nor restart the way out, which would
    // lengthen the time measured below.
    popUp->hide();
    stepUntil([&] { return !popUp; });
    EXPECT_EQ(hides, 1);
    // Time advances in whole frames, so the end may miss the exact length by a frame or two.
    EXPECT_NEAR(engine().time().time() - start, PopUpHolder::kOutSeconds, 2 * kFrameTime);
}

TEST_F(PopUpsTest, AFailingHideListenerIsLoggedAndKeepsThePopUp) {
    TownScene* town = openSceneNow<TownScene>("Town");
    engine::Ref<PlainPopUp> popUp = openPopUpNow<PlainPopUp>(town, "PlainPopUp");
    popUp->signalOnHide().addListener([] { throw std::runtime_error("listener broke"); });
    popUp->hide();
    step(30);
    // The exception is caught and logged instead of reaching the test, and hiding stops there: the
    // object is still alive after 30 frames.
    EXPECT_TRUE(logContains("listener broke", LogLevel::Exception));
    EXPECT_TRUE(popUp);
}

TEST_F(PopUpsTest, PopUpsOfTheOldSceneDieWithItWithoutClosing) {
    TownScene* town = openSceneNow<TownScene>("Town");
    engine::Ref<PlainPopUp> open = openPopUpNow<PlainPopUp>(town, "PlainPopUp");
    int signals = 0;
    open->signalOnClose().addListener([&] { ++signals; });
    open->signalOnHide().addListener([&] { ++signals; });

    BoardScene* board = nullptr;
    async::Task<> run = openScene<BoardScene>("Board", &board);
    // Stops as soon as the new scene's init callback has run. The old scene and its pop-up still
    // exist then; they go in the rest of the opening task.
    stepUntil([&] { return board != nullptr; });
    EXPECT_TRUE(open);
    stepUntilCompleted(run);
    EXPECT_FALSE(open);
    // Destruction along with the scene is not a close, so code that listens for closing or hiding
    // hears nothing.
    EXPECT_EQ(signals, 0);
    EXPECT_EQ(board->myDepth(), 25);
}

TEST_F(PopUpsTest, PopUpsOnABakingSceneCountTowardsSnapshotsWhileOpen) {
    BakingScene* baking = openSceneNow<BakingScene>("Baking");
    engine::Ref<PlainPopUp> popUp = openPopUpNow<PlainPopUp>(baking, "PlainPopUp");
    // The count is static and spans all pop-ups, so it has to fall back to zero here for the check
    // on the other scene to mean anything.
    EXPECT_EQ(PopUp::PopUpsWithSnapshotsNumber(), 1);
    EXPECT_TRUE(popUp->isSnapshotCreated());
    popUp->hide();
    stepUntil([&] { return !popUp; });
    EXPECT_EQ(PopUp::PopUpsWithSnapshotsNumber(), 0);

    TownScene* town = openSceneNow<TownScene>("Town");
    openPopUpNow<PlainPopUp>(town, "PlainPopUp");
    EXPECT_EQ(PopUp::PopUpsWithSnapshotsNumber(), 0);
}

TEST_F(PopUpsTest, APopUpThatNeedsValidTimeIsRefusedOnInvalidTimeWithNoneAndTheNextOpensNormally) {
    // The manager is started but given no backend time, so its time is not valid when the pop-up
    // asks for it.
    BackendTimeManager::start();
    TownScene* town = openSceneNow<TownScene>("Town");
    bool called = false;
    TimedPopUp* received = nullptr;
    PopUp::openPopUp<TimedPopUp>(town, "TimedPopUp", [&](TimedPopUp* popUp) {
        called = true;
        received = popUp;
    });
    step(10);
    EXPECT_TRUE(logContains("PopUp hidden on invalid time", LogLevel::Warning));
    EXPECT_TRUE(called);
    EXPECT_EQ(received, nullptr);
    EXPECT_TRUE(town->children().empty());
    // The refusal has freed the pending place, and a pop-up that does not need valid time opens
    // under the same manager.
    EXPECT_NE(openPopUpNow<PlainPopUp>(town, "PlainPopUp"), nullptr);
    BackendTimeManager::dropInstance();
}

struct FailedOpen {
    const char* scene;
    const char* logged;
};

class FailedPopUpOpenTest : public PopUpsTest, public ::testing::WithParamInterface<FailedOpen> {
protected:
    FailedPopUpOpenTest() {
        // This scene throws while its root is being built, whereas "WrongPopUp" builds well but
        // carries a pop-up of another class. "NoSuchPopUp" stays unregistered.
        engine().scenes().registerScene("BrokenPopUp",
                                        [](engine::GameObject&) { throw std::runtime_error("frame missing"); });
        registerPopUp<OtherPopUp>("WrongPopUp");
    }
};

// An open whose scene brings no pop-up of the awaited class ends: the opener hears of it and the next open works.
TEST_P(FailedPopUpOpenTest, EndsThePendingOpenAndCallsBackWithNone) {
    TownScene* town = openSceneNow<TownScene>("Town");
    bool called = false;
    PlainPopUp* received = nullptr;
    PopUp::openPopUp<PlainPopUp>(town, GetParam().scene, [&](PlainPopUp* popUp) {
        called = true;
        received = popUp;
    });
    // Even a scene name that is not registered is not reported inside the call.
    EXPECT_FALSE(called);
    stepUntil([&] { return called; });
    EXPECT_EQ(received, nullptr);
    // The cause is searched for at any level and differs per case; the line that names the scene
    // is the same for each and must be an error.
    EXPECT_TRUE(logContains(GetParam().logged));
    EXPECT_TRUE(logContains(std::string("[PopUp] ") + GetParam().scene + " did not open", LogLevel::Error));
    EXPECT_TRUE(town->children().empty());
    EXPECT_NE(openPopUpNow<PlainPopUp>(town, "PlainPopUp"), nullptr);
}

// The cases fail at successive stages: finding the scene, building it, and matching the class of
// its pop-up.
INSTANTIATE_TEST_SUITE_P(Opens, FailedPopUpOpenTest,
                         ::testing::Values(FailedOpen{"NoSuchPopUp", "no scene of that name is registered"},
                                           FailedOpen{"BrokenPopUp", "frame missing"},
                                           FailedOpen{"WrongPopUp", "PopUp of wrong type created"}));

TEST_F(PopUpsTest, APopUpWithoutAPendingOpenIsDestroyedOnlyWhileASceneIsActive) {
    // Loads the scene directly, past openPopUp, so the pop-up starts with no open waiting for it.
    // With no game scene active either, it is left alone and its root stays.
    std::shared_ptr<engine::SceneLoadOperation> alone = engine().scenes().loadSceneAsync("PlainPopUp");
    stepUntil([&] { return alone->isDone(); });
    step();
    EXPECT_EQ(alone->scene()->rootCount(), 1u);
    EXPECT_FALSE(logContains("PopUp without parent"));

    openSceneNow<TownScene>("Town");
    std::shared_ptr<engine::SceneLoadOperation> stray = engine().scenes().loadSceneAsync("PlainPopUp");
    stepUntil([&] { return stray->isDone(); });
    step();
    EXPECT_TRUE(logContains("PopUp without parent", LogLevel::Error));
    // With a town active the same load counts as a stray: an error is logged and the root object
    // is destroyed.
    EXPECT_EQ(stray->scene()->rootCount(), 0u);
}

class ThrowingPopUp : public PopUp {
public:
    // Asked during the open check, so the exception strikes in the middle of opening.
    bool notifySceneWhenOpened() const override { throw std::runtime_error("no notice"); }
};

TEST_F(PopUpsTest, AFailureInsideTheOpenCheckIsLoggedWithThePopUpsName) {
    registerPopUp<ThrowingPopUp>("ThrowingPopUp");
    TownScene* town = openSceneNow<TownScene>("Town");
    ThrowingPopUp* popUp = openPopUpNow<ThrowingPopUp>(town, "ThrowingPopUp");
    // The failure is contained: the opener still gets its pop-up, and the log carries both the
    // pop-up's name and the exception's text.
    EXPECT_NE(popUp, nullptr);
    EXPECT_TRUE(logContains("ThrowingPopUp", LogLevel::Exception));
    EXPECT_TRUE(logContains("no notice", LogLevel::Exception));
}

TEST_F(PopUpsTest, APopUpDestroyedWithoutHidingLetsGoOfItsScenesRoutes) {
    TownScene* town = openSceneNow<TownScene>("Town");
    step(kUnblockFrames + 1);
    PlainPopUp* popUp = openPopUpNow<PlainPopUp>(town, "PlainPopUp");
    // Skips hide(), so releasing the routes and leaving the scene's children must follow from
    // destruction alone.
    engine::destroy(&popUp->gameObject());
    step(kUnblockFrames + 2);
    EXPECT_FALSE(routesBlocked(*town));
    EXPECT_TRUE(town->children().empty());
}

}  // namespace
}  // namespace bw::test
