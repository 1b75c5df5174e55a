/*
 * Runs route searches on small hand-built graphs and checks which vertices the track passes. A
 * search begins and ends at a point on an edge, so the route can leave by either end of the
 * start's edge and arrive by either end of the target's. Expected tracks are listed from the
 * target back to the start. Costs and positions are picked so that one rule decides the outcome:
 * the cost, a blocked vertex, or the order in which equal candidates are met.
 */
#include "town/map/graph/graph_a_star.h"
#include "town/map/graph/graph.h"
#include "town/map/graph/graph_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace bw {
namespace {

using test::GraphBuilder;
using test::ids;
using test::pointAt;
using test::pointOn;

// Goes through Graph::buildTrace, which also sets the graph's day. The day comes last here, behind
// the walker, so that tests can leave it at 0.
std::optional<GraphTrace> search(GraphBuilder& built, const GraphPoint& start, const GraphPoint& end,
                                 TrackHeroType walker = TrackHeroType::Other, int day = 0) {
    return built.graph->buildTrace(start, end, day, walker);
}

TEST(GraphAStarTest, MissingPointsGiveNoTrace) {
    GraphBuilder built;
    const GraphPoint point = pointAt(built.vertex(1, {}), built.vertex(2, {1.0f, 0.0f, 0.0f}));
    // This local hides the helper of the same name: the test calls the search class directly,
    // without Graph::buildTrace in between.
    GraphAStar search(*built.graph);
    EXPECT_FALSE(search.buildTrace(std::nullopt, point, TrackHeroType::Other));
    EXPECT_FALSE(GraphAStar(*built.graph).buildTrace(point, std::nullopt, TrackHeroType::Other));
}

TEST(GraphAStarTest, PointsOnOneSegmentGiveAnEmptyTrack) {
    GraphBuilder built;
    const GraphVertexPtr a = built.vertex(1, {0.0f, 0.0f, 0.0f});
    const GraphVertexPtr b = built.vertex(2, {4.0f, 0.0f, 0.0f});
    const GraphVertexPtr c = built.vertex(3, {4.0f, 0.0f, 4.0f});
    built.connect(1, 2);
    built.connect(2, 3);
    // The same edge, the edge with its ends swapped, and a start given as a vertex paired with
    // itself that ends the other point's edge.
    const std::vector<std::pair<GraphPoint, GraphPoint>> cases{
        {pointOn(a, b, {1.0f, 0.0f, 0.0f}), pointOn(a, b, {3.0f, 0.0f, 0.0f})},
        {pointOn(a, b, {1.0f, 0.0f, 0.0f}), pointOn(b, a, {3.0f, 0.0f, 0.0f})},
        {pointOn(b, b, b->position), pointOn(b, c, {4.0f, 0.0f, 2.0f})},
    };
    for (const auto& [start, end] : cases) {
        const std::optional<GraphTrace> trace = search(built, start, end);
        ASSERT_TRUE(trace);
        // The walker passes no vertex on the way, so the track is empty, yet the trace still
        // carries both points.
        EXPECT_TRUE(trace->track.empty());
        EXPECT_EQ(trace->startPoint.point, start.point);
        EXPECT_EQ(trace->endPoint.point, end.point);
    }
}

TEST(GraphAStarTest, TheTrackRunsFromTheEndSideToTheStartSide) {
    // 1 - 2 - 3 - 4 - 5 on a line, and a costly shortcut 2 - 4.
    GraphBuilder built;
    for (int id = 1; id <= 5; ++id) built.vertex(id, {static_cast<float>(id) * 2.0f, 0.0f, 0.0f});
    for (int id = 1; id < 5; ++id) built.connect(id, id + 1);
    // By way of 3 the stretch from 2 to 4 costs 2 + 2 = 4, against 10 for the shortcut, so the
    // route with more vertices wins.
    built.connect(2, 4, 10.0f);
    const std::optional<GraphTrace> trace =
        search(built, pointOn(built[1], built[2], {3.0f, 0.0f, 0.0f}), pointOn(built[4], built[5], {9.0f, 0.0f, 0.0f}));
    ASSERT_TRUE(trace);
    EXPECT_EQ(ids(trace->track), (std::vector<int>{4, 3, 2}));
}

TEST(GraphAStarTest, ARouteOfLengthZeroGivesTheSharedVertex) {
    // The start on V of edge (V, A), the end on V of edge (V, B): the walker already stands on its target.
    GraphBuilder built;
    const GraphVertexPtr v = built.vertex(1, {0.0f, 0.0f, 0.0f});
    const GraphVertexPtr a = built.vertex(2, {2.0f, 0.0f, 0.0f});
    const GraphVertexPtr b = built.vertex(3, {0.0f, 0.0f, 2.0f});
    built.connect(1, 2);
    built.connect(1, 3);
    // The points coincide, but their edges differ, so this is not the one-segment case: the track
    // names vertex 1 once instead of being empty.
    const std::optional<GraphTrace> trace = search(built, pointAt(v, a), pointAt(v, b));
    ASSERT_TRUE(trace);
    EXPECT_EQ(ids(trace->track), std::vector<int>{1});
}

TEST(GraphAStarTest, BlockedNeighboursAreNeverEntered) {
    // 1 - 2 - 3 - 4: vertex 3 is the only way.
    struct Case {
        const char* name;
        std::function<void(GraphVertex&)> block;
    };
    // The walker is of type Other and the day is 3, so a vertex for Granny, one from day 4 on and
    // one up to day 2 are closed to it.
    const std::vector<Case> cases{
        {"open", [](GraphVertex&) {}},
        {"reserved by another walker", [](GraphVertex& v) { v.isOnActiveWalkingPath = true; }},
        {"another walker's vertex", [](GraphVertex& v) { v.heroId = static_cast<int>(TrackHeroType::Granny); }},
        {"not yet there on day 3", [](GraphVertex& v) { v.minDay = 4; }},
        {"gone after day 2", [](GraphVertex& v) { v.maxDay = 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh graph for each case keeps one case's block out of the next.
        GraphBuilder built;
        for (int id = 1; id <= 4; ++id) built.vertex(id, {static_cast<float>(id), 0.0f, 0.0f});
        for (int id = 1; id < 4; ++id) built.connect(id, id + 1);
        c.block(*built[3]);
        const std::optional<GraphTrace> trace =
            search(built, pointAt(built[1], built[2]), pointAt(built[4], built[4]), TrackHeroType::Other, 3);
        if (std::string(c.name) == "open") {
            ASSERT_TRUE(trace);
            // Vertex 1 is missing though the start lies on it: the start's edge is (1, 2), so the
            // route can begin at 2 straight away, at distance 1, which is no dearer than going
            // through 1.
            EXPECT_EQ(ids(trace->track), (std::vector<int>{4, 3, 2}));
        } else {
            EXPECT_FALSE(trace);
        }
    }
}

TEST(GraphAStarTest, ASearchWalksRoundABlockedVertex) {
    // 1 - 2 - 4 directly, or 1 - 3 - 4 round; vertex 2 is reserved.
    GraphBuilder built;
    built.vertex(1, {0.0f, 0.0f, 0.0f});
    built.vertex(2, {2.0f, 0.0f, 0.0f});
    built.vertex(3, {2.0f, 0.0f, 3.0f});
    built.vertex(4, {4.0f, 0.0f, 0.0f});
    // Vertex 5 is there only to give the start an edge (1, 5) that leads away from the target.
    // With the edge (1, 2) the route could begin at vertex 2 and leave 1 out of the track.
    built.vertex(5, {-1.0f, 0.0f, 0.0f});
    built.connect(5, 1);
    built.connect(1, 2);
    built.connect(2, 4);
    built.connect(1, 3);
    built.connect(3, 4);
    EXPECT_EQ(ids(search(built, pointAt(built[1], built[5]), pointAt(built[4], built[4]))->track),
              (std::vector<int>{4, 2, 1}));
    // The direct way costs 2 + 2 = 4. The way round costs about 3.6 + 3.6 = 7.2 and is taken only
    // once vertex 2 is closed.
    built[2]->isOnActiveWalkingPath = true;
    EXPECT_EQ(ids(search(built, pointAt(built[1], built[5]), pointAt(built[4], built[4]))->track),
              (std::vector<int>{4, 3, 1}));
}

TEST(GraphAStarTest, AnInactiveStartVertexCanStillEndTheRoute) {
    GraphBuilder built;
    const GraphVertexPtr v = built.vertex(1, {0.0f, 0.0f, 0.0f});
    const GraphVertexPtr a = built.vertex(2, {2.0f, 0.0f, 0.0f});
    const GraphVertexPtr b = built.vertex(3, {0.0f, 0.0f, 2.0f});
    built.connect(1, 2);
    built.connect(1, 3);
    // The block applies to neighbours the search would step into, not to the ends of the start's
    // own edge, so a walker standing on a reserved vertex can still leave it.
    v->isOnActiveWalkingPath = true;
    const std::optional<GraphTrace> trace = search(built, pointAt(v, a), pointOn(v, b, {0.0f, 0.0f, 1.0f}));
    ASSERT_TRUE(trace);
    EXPECT_EQ(ids(trace->track), std::vector<int>{1});
}

TEST(GraphAStarTest, OfTwoEqualRoutesTheOneFoundFirstStays) {
    // S reaches the end edge (E1, E2) at either end, both routes of length 3.
    for (const bool e1First : {true, false}) {
        SCOPED_TRACE(e1First);
        GraphBuilder built;
        built.vertex(1, {0.0f, 0.0f, 0.0f});   // S
        built.vertex(2, {1.0f, 0.0f, 1.0f});   // E1
        built.vertex(3, {1.0f, 0.0f, -1.0f});  // E2
        built.vertex(4, {-1.0f, 0.0f, 0.0f});  // the start edge's other end
        built.connect(1, 4, 1.0f);
        // Either route costs 2 to its end of the target edge and 1 along it. Only the order of
        // these two calls differs between the runs, and with it the order in which the search
        // meets the ends.
        built.connect(1, e1First ? 2 : 3, 2.0f);
        built.connect(1, e1First ? 3 : 2, 2.0f);
        const std::optional<GraphTrace> trace =
            search(built, pointAt(built[1], built[4]), pointOn(built[2], built[3], {1.0f, 0.0f, 0.0f}));
        ASSERT_TRUE(trace);
        EXPECT_EQ(ids(trace->track), (std::vector<int>{e1First ? 2 : 3, 1}));
    }
}

TEST(GraphAStarTest, ATieOfLowestScoreGoesToTheOpenEntryInAReusedSlot) {
    // The end T at the origin; the start between S (8, 0, 0) and X (4, 0, 0). X is taken first and frees its
    // slot for A (then B takes a new one); S goes next and frees its slot for Q. A and Q tie at f = 13: Q, in
    // the earlier slot though inserted later, is taken first, and so the route runs through Q.
    GraphBuilder built;
    built.vertex(1, {8.0f, 0.0f, 0.0f});   // S
    built.vertex(2, {4.0f, 0.0f, 0.0f});   // X
    built.vertex(3, {0.0f, 0.0f, 5.0f});   // A
    built.vertex(4, {0.0f, 5.0f, 0.0f});   // B
    built.vertex(5, {0.0f, 0.0f, -5.0f});  // Q
    built.vertex(6, {0.0f, 0.0f, 0.0f});   // T
    // The start is 2 from both S and X. X has f = 2 + 4 = 6 and S has f = 2 + 8 = 10, which fixes
    // the order in which they are taken. A then has f = 2 + 6 + 5 = 13 by way of X, and Q the same
    // by way of S.
    built.connect(1, 2, 4.0f);
    built.connect(2, 3, 6.0f);
    // B only has to take up a new slot: at f = 2 + 20 + 5 = 27 it stays out of the tie.
    built.connect(2, 4, 20.0f);
    built.connect(1, 5, 6.0f);
    built.connect(5, 6, 5.0f);
    built.connect(3, 6, 5.0f);
    const std::optional<GraphTrace> trace =
        search(built, pointOn(built[1], built[2], {6.0f, 0.0f, 0.0f}), pointAt(built[6], built[6]));
    ASSERT_TRUE(trace);
    // Had A been taken first, the track would be 6, 3, 2, at the same cost of 13.
    EXPECT_EQ(ids(trace->track), (std::vector<int>{6, 5, 1}));
}

TEST(GraphAStarTest, ConnectionsToMissingVerticesLeadNowhere) {
    GraphBuilder built;
    built.vertex(1, {0.0f, 0.0f, 0.0f});
    built.vertex(2, {1.0f, 0.0f, 0.0f});
    built.vertex(3, {2.0f, 0.0f, 0.0f});
    built.connect(1, 2);
    built.connect(2, 3);
    // Set directly and one way, because connect would look up vertex 99 and use the null result.
    // The low cost makes the dead connection the most tempting one.
    built[2]->setConnection(99, 0.5f);
    const std::optional<GraphTrace> trace = search(built, pointAt(built[1], built[1]), pointAt(built[3], built[3]));
    ASSERT_TRUE(trace);
    EXPECT_EQ(ids(trace->track), (std::vector<int>{3, 2, 1}));
}

}  // namespace
}  // namespace bw
