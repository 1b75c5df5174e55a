/*
 * Checks when a scene's in-game routes are held and when they are free again. Holds are counted,
 * and the lock opens about 200 ms after the last one is released, so the tests step to just before
 * and just after that moment. Routes planned meanwhile wait for the lock, and a running tutorial
 * takes a hold of its own.
 */
#include <gtest/gtest.h>

#include "core/subjects/behavior_subject.h"
#include "shell/popups/scenes_fixture.h"
#include "shell/scenes/scene_links.h"

namespace bw::test {
namespace {

// 200 ms at 60 frames a second.
constexpr int kUnblockFrames = 12;

// Gives the tests a scene with no hold left over from its opening, so that only their own holds
// count.
class RoutesLockTest : public ScenesTest {
protected:
    // A shown scene whose own hold (taken while it loaded) has ended.
    TownScene& settledTown() {
        TownScene* town = openSceneNow<TownScene>("Town");
        step(kUnblockFrames + 1);
        EXPECT_FALSE(routesBlocked(*town));
        return *town;
    }
};

TEST_F(RoutesLockTest, TheSceneHoldsItsRoutesFromItsCreationUntil200MsAfterItIsShown) {
    TownScene* town = nullptr;
    async::Task<> run = openScene<TownScene>("Town", &town);
    stepUntil([&] { return town != nullptr; });
    EXPECT_TRUE(routesBlocked(*town));
    stepUntilCompleted(run);
    // Ten frames fall short of the twelve in 200 ms, and three more make thirteen, just past them.
    step(kUnblockFrames - 2);
    EXPECT_TRUE(routesBlocked(*town));
    step(3);
    EXPECT_FALSE(routesBlocked(*town));
}

TEST_F(RoutesLockTest, TheLockIsFree200MsAfterTheLastHolderLetsGo) {
    TownScene& town = settledTown();
    town.blockInGameRoutes();
    town.blockInGameRoutes();
    town.unblockInGameRoutes();
    step(6);  // 100 ms
    town.unblockInGameRoutes();
    // This is 16 frames after the first release but only 10 after the second, so the wait is
    // measured from the last one.
    step(kUnblockFrames - 2);
    EXPECT_TRUE(routesBlocked(town));
    step(3);
    EXPECT_FALSE(routesBlocked(town));
}

TEST_F(RoutesLockTest, APlannedRouteRunsAtOnceWhenFreeAndOtherwiseOnceTheLockIsFree) {
    TownScene& town = settledTown();
    int ran = 0;
    town.planInGameRoute([&] { ++ran; });
    EXPECT_EQ(ran, 1);

    town.blockInGameRoutes();
    // The count is back at zero, but the delay still runs, so the route has to wait for it.
    town.unblockInGameRoutes();
    town.planInGameRoute([&] { ++ran; });
    step(kUnblockFrames - 2);
    EXPECT_EQ(ran, 1);
    stepUntil([&] { return ran == 2; }, 2 * kUnblockFrames);
}

TEST_F(RoutesLockTest, APlannedRouteNeverRunsWhenItsSceneIsReplacedFirst) {
    TownScene& town = settledTown();
    town.blockInGameRoutes();
    bool ran = false;
    town.planInGameRoute([&] { ran = true; });
    openSceneNow<BoardScene>("Board");
    step(3 * kUnblockFrames);
    EXPECT_FALSE(ran);
}

class TutorialRoutesTest : public RoutesLockTest {
protected:
    TutorialRoutesTest() {
        SceneLinks::current().tutorialActive = [this] { return &tutorialActive; };
    }
    BehaviorSubject<bool> tutorialActive{false};
};

TEST_F(TutorialRoutesTest, ARunningTutorialHoldsTheRoutes) {
    TownScene& town = settledTown();
    tutorialActive.setValue(true);
    EXPECT_TRUE(routesBlocked(town));
    tutorialActive.setValue(false);
    step(kUnblockFrames + 1);
    EXPECT_FALSE(routesBlocked(town));
}

TEST_F(TutorialRoutesTest, ATutorialAlreadyRunningAddsNoHoldAndItsEndTakesNoneBelowZero) {
    tutorialActive.setValue(true);
    TownScene& town = settledTown();
    tutorialActive.setValue(false);
    step(kUnblockFrames + 1);
    // The end of a tutorial that never took a hold must not count down to -1. The next block would
    // then only reach 0 and leave the routes free.
    EXPECT_EQ(town.routeLocker()->blockRequests(), 0);
    town.blockInGameRoutes();
    EXPECT_TRUE(routesBlocked(town));
}

}  // namespace
}  // namespace bw::test
