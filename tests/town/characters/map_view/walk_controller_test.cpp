/*
 * Checks WalkController on a graph whose vertices lie one unit apart along x, with vertex n at x =
 * n - 1. Walks are started by vertex, trace or immediate placement, then driven by stepped frames
 * or by calling step directly. Their callbacks fill a results list that shows both the outcome and
 * how often it was reported. Vertices are reserved while a walk is under way, so the tests also
 * check that they are freed when it ends, however it ends.
 */
#include "town/characters/cast/town_fixture.h"

#include "town/map/iso/iso_transform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bw::test {
namespace {

class WalkControllerTest : public TownCharactersFixture {
protected:
    void SetUp() override {
        hero = makeHero();
        // A plain pointer to a walker the character owns; it is dead once the character is
        // destroyed.
        walker = hero->walkContorller.get();
    }

    // Walks until the callback came or `seconds` passed.
    void walkUntilDone(double seconds = 20.0) {
        // Seconds become frames at 60 a second, so the default of 20 s allows 1200 frames.
        stepUntil([&] { return !results.empty(); }, static_cast<int>(seconds * 60));
    }
    CallbackSuccess record() {
        // Appends instead of overwriting, so a callback that came twice would show as an extra
        // entry.
        return [this](bool success) { results.push_back(success); };
    }
    bool anyReserved() const {
        for (const GraphVertexPtr& vertex : view.graph->getAllVertex()) {
            if (vertex->isOnActiveWalkingPath) return true;
        }
        return false;
    }

    Hero3D* hero = nullptr;
    WalkController* walker = nullptr;
    std::vector<bool> results;
};

TEST_F(WalkControllerTest, WalksAlongTheGraphToTheEndAndTurnsToTheCamera) {
    walker->walkToGraphVertex(view.vertex(5), WalkTargetAction::RotateToCamera, record());
    EXPECT_TRUE(walker->isWalking());
    EXPECT_TRUE(anyReserved());
    walkUntilDone();
    ASSERT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(walker->isWalking());
    EXPECT_FALSE(anyReserved());
    EXPECT_NEAR(walker->position().x, 4.0f, 0.02f);
    EXPECT_FLOAT_EQ(walker->getTargetRotation(), -135.0f);
    // The walking animation's speed rises while walking and falls back afterwards.
    stepSeconds(2.0);
    EXPECT_LT(walker->animator->getFloat("WalkSpeed"), 0.05f);
    EXPECT_NEAR(walker->isoTr->Rotation(), -135.0f, 0.01f);
}

TEST_F(WalkControllerTest, AWalkWithinTheMinimumDistanceEndsAtOnceWithItsFinishAction) {
    // The walker is 0.003 from vertex 1, below the minimum distance. The callback comes inside the
    // call, without a frame, and the walker is still set exactly on the vertex and turned to 270.
    walker->setPosition({0.003f, 0.0f, 0.0f});
    walker->walkToGraphVertex(view.vertex(1), WalkTargetAction::Angle270, record());
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(walker->isWalking());
    EXPECT_EQ(walker->position(), view.vertex(1)->position);
    EXPECT_FLOAT_EQ(walker->getTargetRotation(), 270.0f);
}

TEST_F(WalkControllerTest, AReplacedWalkReportsFailureBeforeTheNewOneStarts) {
    std::vector<std::string> order;
    walker->walkToGraphVertex(view.vertex(6), WalkTargetAction::Auto,
                              [&](bool ok) { order.push_back(ok ? "first ok" : "first failed"); });
    // Added after the first walk has begun, so the list records just the second walk's start.
    walker->signalOnWalkStart.addListener([&] { order.push_back("start"); });
    walker->walkToGraphVertex(view.vertex(3), WalkTargetAction::Auto,
                              [&](bool ok) { order.push_back(ok ? "second ok" : "second failed"); });
    // Both entries are there before any frame runs: replacing a walk reports its failure within
    // the new call, ahead of the start signal.
    EXPECT_EQ(order, (std::vector<std::string>{"first failed", "start"}));
    stepUntil([&] { return order.size() == 3; }, 1200);
    EXPECT_EQ(order.back(), "second ok");
}

TEST_F(WalkControllerTest, WithoutAGraphPointNearbyTheWalkFailsWithAWarning) {
    // At z = 50 the walker is far from the graph, so no start point is found and the failure is
    // reported at once.
    walker->setPosition({0.0f, 0.0f, 50.0f});
    walker->walkToGraphVertex(view.vertex(3), WalkTargetAction::Auto, record());
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(logContains("No start or end points found"));
}

TEST_F(WalkControllerTest, OffScreenAWalkerJumpsAheadUnlessItMayNotCutCornersOrTeleport) {
    struct Case {
        bool canCutCorners;
        bool canTeleport;
        bool jumpsToTheEnd;
    };
    for (const Case& c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
        SCOPED_TRACE(testing::Message() << "cut " << c.canCutCorners << " teleport " << c.canTeleport);
        results.clear();
        walker->setPosition(view.vertex(1)->position);
        walker->canCutCorners = c.canCutCorners;
        walker->canTeleport = c.canTeleport;
        view.lookAway();
        walker->walkToGraphVertex(view.vertex(6), WalkTargetAction::Auto, record());
        // Off screen the route passes one point a frame, jumping the walker only when it may teleport.
        step(12);
        // Vertex 6 is at x = 5. Without teleporting, a walk that may cut corners still reports
        // success although the walker has not reached the end; without cutting corners it is still
        // walking after 12 frames and has to be cancelled, which reports false.
        EXPECT_EQ(walker->position().x >= 4.99f, c.jumpsToTheEnd);
        if (c.canCutCorners) {
            EXPECT_EQ(results, std::vector<bool>{true});
        } else {
            EXPECT_TRUE(walker->isWalking());
            walker->cancelCurrentWalking();
            EXPECT_EQ(results, std::vector<bool>{false});
        }
        view.camera.reset();
    }
}

TEST_F(WalkControllerTest, TheStrictWalkStopsShortOfItsPointOnTheEdge) {
    struct Case {
        engine::Vector3 point;
        float distance;
        float expectedX;
        float expectedZ;
    };
    const GraphPoint onEdge(view.vertex(2), view.vertex(3), {1.0f, 0.0f, 0.0f});
    // The start is (1, 0). A point at x = 3 is 2 away; stopping 0.7 short leaves 1.3, so x = 2.3.
    // A point 0.01 away is too near to move for, and one 0.5 away is already within 0.7, so both
    // keep the start. In the last case the height 5 is ignored, and z = 3 less 1 gives 2.
    for (const Case& c : {Case{{3.0f, 0.0f, 0.0f}, 0.7f, 2.3f, 0.0f}, Case{{1.01f, 0.0f, 0.0f}, 0.0f, 1.0f, 0.0f},
                          Case{{1.5f, 0.0f, 0.0f}, 0.7f, 1.0f, 0.0f}, Case{{1.0f, 5.0f, 3.0f}, 1.0f, 1.0f, 2.0f}}) {
        const GraphPoint final = WalkController::getFinalPoint(onEdge, c.point, c.distance);
        EXPECT_NEAR(final.point.x, c.expectedX, 1e-4f);
        EXPECT_NEAR(final.point.z, c.expectedZ, 1e-4f);
        EXPECT_FLOAT_EQ(final.point.y, 0.0f);
        EXPECT_EQ(final.a, onEdge.a);
    }
}

TEST_F(WalkControllerTest, SignedAnglesAreMeasuredAboutTheVertical) {
    struct Case {
        engine::Vector3 to;
        float degrees;
    };
    // Angles start at +z and grow towards +x; the exact opposite direction gives 180, not -180.
    for (const Case& c : {Case{{1, 0, 0}, 90.0f}, Case{{-1, 0, 0}, -90.0f}, Case{{0, 0, 1}, 0.0f},
                          Case{{0, 0, -1}, 180.0f}, Case{{1, 0, 1}, 45.0f}}) {
        EXPECT_NEAR(WalkController::isoAngle({0, 0, 1}, c.to), c.degrees, 1e-3f);
    }
}

TEST_F(WalkControllerTest, TurningTakesAtMost500DegreesASecondTheShortWay) {
    walker->rotateToAngleImmediately(170.0f);
    walker->rotateToAngle(-170.0f);
    // From 170 to -170 the short way is 20 degrees, through 180. At 500 a second, 0.01 s turns 5
    // degrees, to 175.
    walker->step(0.01f);
    EXPECT_NEAR(walker->isoTr->Rotation(), 175.0f, 1e-3f);
    // 0.1 s would allow 50 degrees but 15 remain, so the turn stops on the target instead of
    // passing it.
    walker->step(0.1f);
    EXPECT_FLOAT_EQ(walker->isoTr->Rotation(), -170.0f);
}

TEST_F(WalkControllerTest, ATraceWithAnEmptyTrackGoesToTheStartThenStraightToTheEnd) {
    walker->setPosition({1.5f, 0.0f, 0.0f});
    // With no vertices in the track, the walker goes from 1.5 to the start at 1.6 and then on to
    // the end at 1.9.
    GraphTrace trace{GraphPoint(view.vertex(2), view.vertex(3), {1.6f, 0.0f, 0.0f}),
                     GraphPoint(view.vertex(2), view.vertex(3), {1.9f, 0.0f, 0.0f}),
                     {}};
    walker->walkUsingTrace(trace, WalkTargetAction::Auto, record());
    walkUntilDone();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_NEAR(walker->position().x, 1.9f, 0.02f);
    // A missing trace fails within the call, with no frame needed.
    walker->walkUsingTrace(std::nullopt, WalkTargetAction::Auto, record());
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

TEST_F(WalkControllerTest, DestroyingAWalkerEndsItsWalkOnceAndFreesItsVertices) {
    walker->walkToGraphVertex(view.vertex(6), WalkTargetAction::Auto, record());
    step(3);
    ASSERT_TRUE(anyReserved());
    engine::destroy(&hero->gameObject());
    // The list must hold exactly one false after this frame: the walk is reported as failed once,
    // not again during destruction.
    step();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(anyReserved());
}

TEST_F(WalkControllerTest, ImmediatePlacementUsesTheNearestGraphPoint) {
    // The nearest graph point to (2.2, 0.3) is straight across on the edge, so x stays 2.2 and z
    // becomes 0.
    walker->walkToPointImmediate({2.2f, 0.0f, 0.3f}, WalkTargetAction::Angle180);
    EXPECT_NEAR(walker->position().x, 2.2f, 1e-4f);
    EXPECT_NEAR(walker->position().z, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(walker->getTargetRotation(), 180.0f);
    const engine::Vector3 screen = walker->appearAtThePosition(view.vertex(4), WalkTargetAction::RotateToCamera);
    EXPECT_EQ(walker->position(), view.vertex(4)->position);
    EXPECT_EQ(screen, screenOf(view.vertex(4)->position));
    EXPECT_FLOAT_EQ(walker->getTargetRotation(), -135.0f);
}

TEST_F(WalkControllerTest, TheSupposedTraceIsThePathWithoutWalking) {
    // Computes the path without starting it, so the walker stays idle and no vertex is reserved.
    const auto trace = walker->getSupposedTrace(view.vertex(4));
    ASSERT_TRUE(trace.has_value());
    EXPECT_FALSE(trace->empty());
    EXPECT_FALSE(walker->isWalking());
    EXPECT_FALSE(anyReserved());
}

}  // namespace
}  // namespace bw::test
