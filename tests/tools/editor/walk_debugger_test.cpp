/*
 * Feeds screen positions to WalkDebugger::getIsoCoordinated, which keeps x and y and replaces the
 * depth with that of the graph vertex nearest on screen.
 */
#include "tools/editor/walk_debugger.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"
#include "town/map/iso/isometric.h"

namespace bw {
namespace {

TEST(WalkDebuggerTest, AClickTakesTheDepthOfTheVertexNearestOnScreen) {
    Graph graph;
    // The far vertex is created first, so simply taking the first vertex would fail the test.
    const GraphVertexPtr far = graph.createVertex({10, 10, 0});
    const GraphVertexPtr near = graph.createVertex({0, 0, 0});
    const engine::Vector3 nearScreen = Isometric::IsoToScreen(near->position);
    test::LogCapture log;

    const engine::Vector3 aim = WalkDebugger::getIsoCoordinated(graph, {nearScreen.x + 0.1f, nearScreen.y, 42.0f});
    EXPECT_FLOAT_EQ(aim.x, nearScreen.x + 0.1f);
    EXPECT_FLOAT_EQ(aim.y, nearScreen.y);
    EXPECT_FLOAT_EQ(aim.z, near->screenPosition().z);
    EXPECT_NE(aim.z, far->screenPosition().z);
    EXPECT_TRUE(log.contains("Pos: "));
}

TEST(WalkDebuggerTest, AnEmptyGraphGivesDepthZero) {
    Graph graph;
    // With no vertex to take a depth from, the given 9 becomes 0.
    const engine::Vector3 aim = WalkDebugger::getIsoCoordinated(graph, {3, 4, 9});
    EXPECT_EQ(aim, (engine::Vector3{3, 4, 0}));
}

}  // namespace
}  // namespace bw
