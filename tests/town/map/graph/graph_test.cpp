/*
 * Checks the walking graph apart from the route search: reading and writing its JSON, the table of
 * points kept per edge, which vertices a walker may use on a day, the nearest point on an edge,
 * traversal and building by hand. Vertex order and connection order are part of what is checked,
 * because ties and the order of a traversal follow from them. The activity rule from the middle
 * tests returns later, where it decides which vertices are candidates for a nearest point and
 * which ones a traversal enters.
 */
#include "town/map/graph/graph.h"
#include "town/map/data/map_data_fixture.h"
#include "town/map/graph/graph_accessibility.h"
#include "town/map/graph/graph_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace bw {
namespace {

using test::GraphBuilder;
using test::ids;
using test::parsed;
using test::pointAt;
using test::pointOn;

TEST(GraphReadingTest, VerticesAndTracksReadInFileOrder) {
    Graph graph;
    // The data mixes valid entries with a repeated vertex 5, a repeated connection to 9 and a
    // connection to 8 without a cost. The track list has one unknown vertex and one entry that is
    // too short.
    graph.fromJSON(parsed(R"({"a":[{"i":5,"p":{"x":1},"c":[[9,2],[7,1.5],[9,3],[8]]},{"i":9,"p":{"z":2},"h":3},)"
                          R"({"i":7},{"i":5,"p":{"y":4},"c":[[7,1]]}],)"
                          R"("ti":[["home",9],["lost",42],["short"],["gate",7]]})"));
    EXPECT_EQ(ids(graph.getAllVertex()), (std::vector<int>{5, 9, 7}));
    // The later vertex 5 replaced the earlier one in its place.
    EXPECT_EQ(graph.getVertex(5)->position, (engine::Vector3{0.0f, 4.0f, 0.0f}));
    // The later entry for vertex 5 has a single connection. The earlier entry's connections are
    // gone, so a duplicate replaces the vertex and is not merged into it.
    EXPECT_EQ(graph.getVertex(5)->connections.size(), 1u);
    EXPECT_EQ(graph.getVertex(9)->heroId, 3);
    EXPECT_EQ(graph.getVertex(7)->heroId, 0);
    EXPECT_EQ(graph.getVertex(42), nullptr);
    // Reading leaves nextId as it was, whatever ids the data holds.
    EXPECT_EQ(graph.nextId, 1);

    // "lost" names no vertex and "short" lacks one: both dropped.
    ASSERT_EQ(graph.trackIds().size(), 2u);
    EXPECT_EQ(graph.trackIds()[0].first, "home");
    EXPECT_EQ(graph.trackIds()[1].first, "gate");
    EXPECT_EQ(graph.getVertexByTrackId("home"), graph.getVertex(9));
    EXPECT_EQ(graph.getVertexByTrackId("lost"), nullptr);
    // The type is matched against the heroId of the vertex a track id leads to: "home" leads to
    // vertex 9 with "h" 3, "gate" to vertex 7, which has no "h" and so counts as 0.
    EXPECT_EQ(graph.getTrackIdsForType(TrackHeroType::Grandpa), std::vector<std::string>{"home"});
    EXPECT_EQ(graph.getTrackIdsForType(TrackHeroType::Other), std::vector<std::string>{"gate"});
}

TEST(GraphReadingTest, ConnectionsKeepFileOrderAndALaterCostReplacesInPlace) {
    GraphVertex vertex;
    vertex.fromJSON(parsed(R"({"i":1,"c":[[9,2],[7,1.5],[9,3],[8]]})"));
    // Of the four entries two remain: 9 stays in first place but takes the later cost 3, and [8]
    // is dropped because it has no cost.
    ASSERT_EQ(vertex.connections.size(), 2u);
    EXPECT_EQ(vertex.connections[0].id, 9);
    EXPECT_EQ(vertex.connections[0].cost, 3.0f);
    EXPECT_EQ(vertex.connections[1].id, 7);
}

TEST(GraphReadingTest, TheGraphWritesBackAsRead) {
    // The first vertex sets the optional fields and the second leaves them out, so the round trip
    // also shows that defaults are not written.
    const std::string text = R"({"a":[{"i":1,"p":{"x":0.5,"y":0.0,"z":-2.0},"vsp":true,"md":2,"mxd":5,"h":1,)"
                             R"("c":[[2,1.25]]},{"i":2,"p":{"x":0.0,"y":0.0,"z":0.0},"c":[[1,1.25]]}],)"
                             R"("ti":[["alice_home",2],["garden_front",1]]})";
    Graph graph;
    graph.fromJSON(parsed(text));
    // The expected text is parsed and written too, so that both sides spell their numbers the same
    // way.
    EXPECT_EQ(graph.toJSON().ToString(), parsed(text).ToString());
}

TEST(GraphReadingTest, AMissingTrackListOrGraphGivesEmptyTables) {
    Graph graph;
    graph.fromJSON(parsed(R"({"a":[{"i":1}]})"));
    EXPECT_TRUE(graph.trackIds().empty());
    Graph empty;
    empty.fromJSON(JSONObject());
    EXPECT_TRUE(empty.getAllVertex().empty());
}

// The lesser id goes first, so the order of the two does not matter: 3 * 100000 + 7 = 300007.
// Pairs stay apart only while the greater id is below 100000, as (1, 200003) and (2, 100003) would
// both give 300003.
TEST(GraphAccessibilityTest, ThePairHashIsMinTimesOneHundredThousandPlusMax) {
    EXPECT_EQ(GraphAccessibility::getVertexPairHash(7, 3), 300007);
    EXPECT_EQ(GraphAccessibility::getVertexPairHash(3, 7), 300007);
    // The last pair that fits here: 2147421475 is below 2147483647, the greatest 32-bit value.
    // With 21475 and 21476 the sum is 2147521476, which wraps to -2147445820.
    EXPECT_EQ(GraphAccessibility::getVertexPairHash(21474, 21475), 2147421475);
    // From 21475 up the 32-bit product wraps.
    EXPECT_EQ(GraphAccessibility::getVertexPairHash(21475, 21476), static_cast<std::int32_t>(2147521476u));
    GraphBuilder built;
    const GraphPoint point = pointAt(built.vertex(7, {}), built.vertex(3, {}));
    // A point hashes by the ids of its edge, here 7 and 3, so it finds the same table entry as the
    // pair does.
    EXPECT_EQ(GraphAccessibility::getGraphPointHash(point), 300007);
}

TEST(GraphAccessibilityTest, ListsAreKeptPerEdgeInEitherOrderAndBadEntriesSkipped) {
    GraphAccessibility table;
    // Only the first and last entries count, and the last replaces the first. The others hold an
    // empty list, no list, a bare number and a string in place of the list.
    table.fromJSON(parsed(R"({"points":[[100002,[4,5]],[200003,[]],[300004],7,[300004,"x"],[100002,[6]]]})"));
    ASSERT_NE(table.getPointsBetweenVertecies(2, 1), nullptr);
    EXPECT_EQ(*table.getPointsBetweenVertecies(2, 1), std::vector<int>{6});
    // An empty list is not stored, so a caller gets null for this edge just as for one that was
    // not in the data.
    EXPECT_EQ(table.getPointsBetweenVertecies(2, 3), nullptr);
    EXPECT_EQ(table.getPointsBetweenVertecies(3, 4), nullptr);
    table.setPointsBetweenVertecies(9, 4, {1, 2});
    EXPECT_EQ(*table.getPointsBetweenVertecies(4, 9), (std::vector<int>{1, 2}));
    // Both keys have the lesser id in front: the list set for (9, 4) is written under 4 * 100000 +
    // 9 = 400009. The skipped entries do not come back.
    EXPECT_EQ(table.toJSON().ToString(), R"({"points":[[100002,[6]],[400009,[1,2]]]})");
}

TEST(GraphActivityTest, ActivityFollowsTheDayTheWalkerAndTheReservation) {
    GraphBuilder built;
    GraphVertexPtr fromDay2 = built.vertex(1, {});
    fromDay2->minDay = 2;
    GraphVertexPtr untilDay3 = built.vertex(2, {});
    untilDay3->maxDay = 3;
    GraphVertexPtr hero = built.vertex(3, {}, TrackHeroType::MainHero);
    Graph& graph = *built.graph;

    struct Case {
        int day;
        // A reference to one of the pointers above, which must outlive the table of cases.
        const GraphVertexPtr& vertex;
        TrackHeroType walker;
        bool active;
    };
    // Both limits are inclusive: the vertex from day 2 is closed on day 1 and open on day 2, the
    // one up to day 3 is open on day 3 and closed on day 4.
    const std::vector<Case> cases{
        {.day = 0,
         .vertex = fromDay2,
         .walker = TrackHeroType::Other,
         .active = false},  // before any search the day is 0
        {.day = 0, .vertex = untilDay3, .walker = TrackHeroType::Other, .active = true},
        {.day = 1, .vertex = fromDay2, .walker = TrackHeroType::Other, .active = false},
        {.day = 2, .vertex = fromDay2, .walker = TrackHeroType::Other, .active = true},
        {.day = 3, .vertex = untilDay3, .walker = TrackHeroType::Other, .active = true},
        {.day = 4, .vertex = untilDay3, .walker = TrackHeroType::Other, .active = false},
        {.day = 0,
         .vertex = untilDay3,
         .walker = TrackHeroType::MainHero,
         .active = false},  // heroId 0 serves only walkers of type Other
        {.day = 0, .vertex = hero, .walker = TrackHeroType::MainHero, .active = true},
        {.day = 0, .vertex = hero, .walker = TrackHeroType::Granny, .active = false},
    };
    EXPECT_EQ(graph.currentDay, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.day << ", vertex " << c.vertex->ID);
        graph.currentDay = c.day;
        EXPECT_EQ(graph.isVertexActive(*c.vertex, c.walker), c.active);
    }

    graph.currentDay = 0;
    // The hero's own vertex closes even to the hero once it is reserved. releaseTrack lifts the
    // reservation, after which the other conditions decide again.
    hero->isOnActiveWalkingPath = true;
    EXPECT_FALSE(graph.isVertexActive(*hero, TrackHeroType::MainHero));
    graph.releaseTrack();
    EXPECT_TRUE(graph.isVertexActive(*hero, TrackHeroType::MainHero));
}

TEST(GraphActivityTest, ASearchSetsTheDay) {
    GraphBuilder built;
    built.vertex(1, {});
    // Neither point is given, so no route can come of this, yet the day is set. Later activity
    // checks then use that day.
    built.graph->buildTrace(std::nullopt, std::nullopt, 6, TrackHeroType::Other);
    EXPECT_EQ(built.graph->currentDay, 6);
}

// The tests below search within a distance of 5, which vertex 2 is too far away to meet at the
// chosen positions, so the candidates are vertices 1, 3 and 4.
class NearestPointTest : public testing::Test {
protected:
    // 1 (0,0,0) - 2 (10,0,0); 3 (0,0,10) alone; 4 (0,0,-4) for the hero - 1.
    NearestPointTest() {
        built.vertex(1, {0.0f, 0.0f, 0.0f});
        built.vertex(2, {10.0f, 0.0f, 0.0f});
        built.vertex(3, {0.0f, 0.0f, 10.0f});
        built.vertex(4, {0.0f, 0.0f, -4.0f}, TrackHeroType::MainHero);
        // The order counts: connecting 1 to 2 before 4 makes vertex 2 the first connection of
        // vertex 1, on which the tie test rests.
        built.connect(1, 2);
        built.connect(4, 1);
    }
    GraphBuilder built;
};

// Only vertex 1 is a candidate, about 3.6 away. Its edge to 2 has a point at distance 2, its edge
// to 4 comes no nearer than vertex 1 itself, so the first edge wins.
TEST_F(NearestPointTest, TheNearestPointOfTheCandidatesEdgesWins) {
    const std::optional<GraphPoint> point =
        built.graph->getNearestPoint({3.0f, 0.0f, 2.0f}, TrackHeroType::Other, 5.0f);
    ASSERT_TRUE(point);
    EXPECT_EQ(point->a, built[1]);
    EXPECT_EQ(point->b, built[2]);
    EXPECT_EQ(point->point, (engine::Vector3{3.0f, 0.0f, 0.0f}));
}

TEST_F(NearestPointTest, OnlyVerticesStrictlyWithinTheDistanceAreCandidates) {
    // Vertex 1 lies exactly 5 away.
    EXPECT_FALSE(built.graph->getNearestPoint({0.0f, 3.0f, 4.0f}, TrackHeroType::Other, 5.0f));
    // sqrt(9 + 15.21) is about 4.92, just inside the limit.
    EXPECT_TRUE(built.graph->getNearestPoint({0.0f, 3.0f, 3.9f}, TrackHeroType::Other, 5.0f));
}

TEST_F(NearestPointTest, AVertexWithoutConnectionsGivesNothing) {
    // Vertex 3 is only 1 away but has no edge to put a point on, and vertex 1, which has edges, is
    // 9 away.
    EXPECT_FALSE(built.graph->getNearestPoint({0.0f, 0.0f, 9.0f}, TrackHeroType::Other, 5.0f));
}

// For the hero only vertex 4 qualifies, about 3.2 away. The point found lies on its edge, 1 away
// from the position.
TEST_F(NearestPointTest, OnlyActiveVerticesAreCandidatesButTheirNeighboursNeedNotBe) {
    // From the hero's vertex 4 the edge to vertex 1 (not the hero's) counts.
    const std::optional<GraphPoint> hero =
        built.graph->getNearestPoint({1.0f, 0.0f, -1.0f}, TrackHeroType::MainHero, 5.0f);
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->a, built[4]);
    EXPECT_EQ(hero->b, built[1]);
    EXPECT_EQ(hero->point, (engine::Vector3{0.0f, 0.0f, -1.0f}));

    // Vertex 1 is 3 away and would be the only candidate; reserving it removes its edges from the
    // search as well.
    built[1]->isOnActiveWalkingPath = true;
    const std::optional<GraphPoint> other =
        built.graph->getNearestPoint({3.0f, 0.0f, 0.0f}, TrackHeroType::Other, 5.0f);
    EXPECT_FALSE(other);  // vertex 2 is 7 away
}

TEST_F(NearestPointTest, SegmentsEndAtTheirVerticesAndATieKeepsTheFirstPoint) {
    // Beyond vertex 1 on the far side of vertex 2: the segment's end.
    const std::optional<GraphPoint> beyond =
        built.graph->getNearestPoint({-1.0f, 0.0f, 1.0f}, TrackHeroType::Other, 5.0f);
    ASSERT_TRUE(beyond);
    EXPECT_EQ(beyond->b, built[2]);  // the first connection of vertex 1; the edge to 4 gives the same point
    EXPECT_EQ(beyond->point, (engine::Vector3{0.0f, 0.0f, 0.0f}));
}

TEST(GraphTraversalTest, TheFilterDecidesPerVertexDepthFirst) {
    // 1 - 2 - 3 - 4, and 1 - 5; 6 is another walker's.
    GraphBuilder built;
    for (int id = 1; id <= 5; ++id) built.vertex(id, {static_cast<float>(id), 0.0f, 0.0f});
    built.vertex(6, {}, TrackHeroType::Granny);
    built.connect(1, 2);
    built.connect(2, 3);
    built.connect(3, 4);
    built.connect(1, 5);
    // This connection crosses from one walker type to another, so a traversal for type Other has
    // to stop at vertex 5.
    built.connect(5, 6);
    const Graph& graph = *built.graph;

    // Without a filter: neighbours pushed in connection order, the last pushed taken first.
    EXPECT_EQ(ids(graph.traverseGraph({built[1]}, TrackHeroType::Other)), (std::vector<int>{1, 5, 2, 3, 4}));

    // Gives one vertex the mode under test, while the others are taken into the result and
    // searched further.
    const auto modeFor = [](int stopAt, Graph::TraverseMode mode) {
        return [stopAt, mode](const GraphVertex& v) {
            return v.ID == stopAt ? mode : Graph::TraverseMode::PutToResultAndInvestigateNeighboors;
        };
    };
    // PutToResult keeps vertex 3 but does not go on from it, so 4 is not reached.
    EXPECT_EQ(ids(graph.traverseGraph({built[1]}, TrackHeroType::Other, modeFor(3, Graph::TraverseMode::PutToResult))),
              (std::vector<int>{1, 5, 2, 3}));
    // InvestigateNeighboors does the opposite: 2 is left out of the result, but 3 and 4 behind it
    // are still found.
    EXPECT_EQ(ids(graph.traverseGraph({built[1]}, TrackHeroType::Other,
                                      modeFor(2, Graph::TraverseMode::InvestigateNeighboors))),
              (std::vector<int>{1, 5, 3, 4}));
    // With None vertex 2 is neither kept nor passed, which cuts off the whole branch.
    EXPECT_EQ(ids(graph.traverseGraph({built[1]}, TrackHeroType::Other, modeFor(2, Graph::TraverseMode::None))),
              (std::vector<int>{1, 5}));
    EXPECT_TRUE(graph.traverseGraph({built[1]}, TrackHeroType::Other, modeFor(1, Graph::TraverseMode::None)).empty());
    // An initial vertex of another walker is not pushed; several initial ones are taken last first.
    EXPECT_EQ(ids(graph.traverseGraph({built[6], built[4], built[5]}, TrackHeroType::Other)),
              (std::vector<int>{5, 1, 2, 3, 4}));
    // The same rule from the other side: vertex 5 serves type Other, so Granny does not get beyond
    // 6.
    EXPECT_EQ(ids(graph.traverseGraph({built[6]}, TrackHeroType::Granny)), (std::vector<int>{6}));
}

TEST(GraphTraversalTest, EdgesOfAVertexSetAreListedOncePerPairHash) {
    // A triangle 1 - 2 - 3 with a tail 3 - 4.
    GraphBuilder built;
    for (int id = 1; id <= 4; ++id) built.vertex(id, {static_cast<float>(id), 0.0f, 0.0f});
    built.connect(1, 2);
    built.connect(2, 3);
    built.connect(3, 1);
    built.connect(3, 4);
    // Vertex 4 is not in the set, so the edge from 3 to 4 is left out although vertex 3 lists it.
    const std::vector<GraphPoint> points =
        Graph::convertGraphVerticesIntoConnectedPoints({built[1], built[2], built[3]});
    ASSERT_EQ(points.size(), 3u);
    // An edge is listed from the vertex that names it first: vertex 1 gives (1, 2) and (1, 3),
    // vertex 2 adds only (2, 3), and vertex 3 has nothing new.
    const std::vector<std::pair<int, int>> expected{{1, 2}, {1, 3}, {2, 3}};
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].a->ID, expected[i].first);
        EXPECT_EQ(points[i].b->ID, expected[i].second);
        EXPECT_EQ(points[i].point, points[i].b->position);
    }
}

TEST(GraphBuilderTest, CreatedVerticesTakeTheNextIdAndConnectAtTheirDistance) {
    Graph graph;
    const GraphVertexPtr a = graph.createVertex({0.0f, 0.0f, 0.0f});
    const GraphVertexPtr b = graph.createVertex({3.0f, 4.0f, 0.0f});
    EXPECT_EQ(a->ID, 1);
    EXPECT_EQ(b->ID, 2);
    EXPECT_EQ(graph.nextId, 3);
    // Both directions are set, at the distance sqrt(9 + 16) = 5.
    graph.connectVertex(*a, *b);
    // Connecting a vertex to itself changes nothing, so the count below stays at 1.
    graph.connectVertex(*a, *a);
    ASSERT_EQ(a->connections.size(), 1u);
    EXPECT_EQ(a->connections[0].cost, 5.0f);
    EXPECT_EQ(b->connections[0].id, 1);
    graph.setTrackId("gate", a);
    // Setting a track id again moves it to the new vertex and adds no second entry.
    graph.setTrackId("gate", b);
    EXPECT_EQ(graph.getVertexByTrackId("gate"), b);
    EXPECT_EQ(graph.trackIds().size(), 1u);
}

// Positions are all zero here, so only the vertices can decide. Two points share a segment when
// their edges have the same ends in either order, or when one of them is a vertex paired with
// itself that ends the other's edge.
TEST(GraphPointTest, SameSegmentCases) {
    GraphBuilder built;
    const GraphVertexPtr v1 = built.vertex(1, {});
    const GraphVertexPtr v2 = built.vertex(2, {});
    const GraphVertexPtr v3 = built.vertex(3, {});
    struct Case {
        const char* name;
        GraphPoint p1;
        GraphPoint p2;
        bool same;
    };
    const std::vector<Case> cases{
        {.name = "same edge", .p1 = pointOn(v1, v2, {}), .p2 = pointOn(v1, v2, {}), .same = true},
        {.name = "same edge, opposite order", .p1 = pointOn(v1, v2, {}), .p2 = pointOn(v2, v1, {}), .same = true},
        {.name = "first on a vertex ending the second's edge",
         .p1 = pointOn(v2, v2, {}),
         .p2 = pointOn(v1, v2, {}),
         .same = true},
        {.name = "second on a vertex ending the first's edge",
         .p1 = pointOn(v1, v2, {}),
         .p2 = pointOn(v1, v1, {}),
         .same = true},
        {.name = "edges sharing one vertex", .p1 = pointOn(v1, v2, {}), .p2 = pointOn(v2, v3, {}), .same = false},
        {.name = "on a vertex off the edge", .p1 = pointOn(v3, v3, {}), .p2 = pointOn(v1, v2, {}), .same = false},
        {.name = "both on different vertices", .p1 = pointOn(v1, v1, {}), .p2 = pointOn(v2, v2, {}), .same = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GraphPoint::isSameSegment(c.p1, c.p2), c.same);
    }
}

}  // namespace
}  // namespace bw
