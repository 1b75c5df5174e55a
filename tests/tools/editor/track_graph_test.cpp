/*
 * Covers how track points placed under a parent object become a Graph. TrackPoint::connect and
 * disconnect edit the neighboors lists of both ends, and GraphBuilder::readGraph turns the points
 * and their mutual links into vertices and edges. The last test reads camera borders from marker
 * objects under a parent in a similar way.
 */
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "support/engine_fixture.h"
#include "tools/editor/camera_border_debug.h"
#include "tools/editor/graph_builder.h"
#include "tools/editor/track_point.h"
#include "town/map/iso/iso_transform.h"

namespace bw {
namespace {

class TrackGraphTest : public test::EngineFixture {
protected:
    engine::GameObject& tracks = *engine::GameObject::create("Tracks");

    // Points are created as children of tracks because that is the object handed to readGraph. The
    // position goes on an IsoTransform beside the TrackPoint.
    TrackPoint& point(const std::string& name, engine::Vector3 iso, std::string trackId = "") {
        engine::GameObject* object = engine::GameObject::create(name, &tracks);
        object->addComponent<IsoTransform>()->setPosition(iso);
        auto* track = object->addComponent<TrackPoint>();
        track->trackId = std::move(trackId);
        return *track;
    }

    // Counts entries by address, so a neighbour listed twice counts as 2; isConnected alone could
    // not show such repeats.
    static int neighbourCount(const TrackPoint& point, const TrackPoint& other) {
        return static_cast<int>(std::count_if(point.neighboors.begin(), point.neighboors.end(),
                                              [&other](const auto& n) { return n.get() == &other; }));
    }
};

TEST_F(TrackGraphTest, ConnectionsNeedBothSidesAndTwoDifferentPoints) {
    TrackPoint& a = point("A", {0, 0, 0});
    TrackPoint& b = point("B", {3, 4, 0});
    EXPECT_FALSE(TrackPoint::isValid(&a, &a));
    EXPECT_FALSE(TrackPoint::isValid(&a, nullptr));
    TrackPoint::connect(&a, &a);
    EXPECT_TRUE(a.neighboors.empty());

    TrackPoint::connect(&a, &b);
    EXPECT_TRUE(TrackPoint::isConnected(&a, &b));
    EXPECT_TRUE(TrackPoint::isConnected(&b, &a));
    TrackPoint::connect(&a, &b);
    EXPECT_EQ(neighbourCount(a, b), 1) << "a connected pair is not linked again";

    TrackPoint::disconnect(&a, &b);
    EXPECT_FALSE(TrackPoint::isConnected(&a, &b));
    EXPECT_FALSE(a.hasNeighboorsConnect());

    // A half-made link gets a second entry on its side.
    a.neighboors.emplace_back(&b);
    EXPECT_FALSE(TrackPoint::isConnected(&a, &b));
    TrackPoint::connect(&a, &b);
    EXPECT_EQ(neighbourCount(a, b), 2);
    EXPECT_EQ(neighbourCount(b, a), 1);
    EXPECT_TRUE(a.hasNeighboorsConnect());
    // Disconnecting takes one of a's two entries away, which leaves the earlier half-made link in
    // place.
    TrackPoint::disconnect(&a, &b);
    EXPECT_EQ(neighbourCount(a, b), 1) << "one occurrence removed";
}

TEST_F(TrackGraphTest, PointsListingEachOtherTwiceGiveOneEdgeAtTheirDistance) {
    TrackPoint& a = point("A", {0, 0, 0}, "home");
    TrackPoint& b = point("B", {3, 4, 0});
    // Both ends repeat the link, but each vertex must still get a single connection. Its cost is
    // the distance between the positions: the square root of 3*3 + 4*4, which is 5.
    a.neighboors = {&b, &b};
    b.neighboors = {&a, &a};
    a.minDay = 2;
    a.maxDay = 5;
    a.trackHero = TrackHeroType::Granny;

    const std::unique_ptr<Graph> graph = GraphBuilder::readGraph(tracks);
    ASSERT_EQ(graph->getAllVertex().size(), 2u);
    const GraphVertex& first = *graph->getAllVertex()[0];
    const GraphVertex& second = *graph->getAllVertex()[1];
    EXPECT_EQ(first.position, (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(first.minDay, 2);
    EXPECT_EQ(first.maxDay, 5);
    EXPECT_EQ(first.heroId, static_cast<int>(TrackHeroType::Granny));
    EXPECT_FALSE(first.visitorStopPoint);
    ASSERT_EQ(first.connections.size(), 1u);
    EXPECT_EQ(first.connections[0].id, second.ID);
    EXPECT_FLOAT_EQ(first.connections[0].cost, 5.0f);
    ASSERT_EQ(second.connections.size(), 1u);
    // The comparison is by address: the track id leads to the vertex stored in the graph, not to a
    // copy.
    EXPECT_EQ(graph->getVertexByTrackId("home").get(), &first);
}

TEST_F(TrackGraphTest, OneWayLinksGiveNoEdgeAndLonePointsNoVertex) {
    TrackPoint& a = point("A", {0, 0, 0});
    TrackPoint& b = point("B", {1, 0, 0});
    point("Lone", {5, 5, 0});
    TrackPoint& hidden = point("Hidden", {2, 0, 0});
    // Here a lists b, but b does not list a, so no edge may arise. Both still get a vertex,
    // because each has an entry in its own list; b's only entry is the hidden point.
    a.neighboors = {&b};
    TrackPoint::connect(&b, &hidden);
    // Switched off after connecting, so the link is complete on both sides and only the inactive
    // state keeps this point out of the graph.
    hidden.gameObject().setActive(false);

    const std::unique_ptr<Graph> graph = GraphBuilder::readGraph(tracks);
    ASSERT_EQ(graph->getAllVertex().size(), 2u) << "A and B; the lone and the inactive point give none";
    for (const GraphVertexPtr& vertex : graph->getAllVertex()) EXPECT_TRUE(vertex->connections.empty());
}

TEST_F(TrackGraphTest, ADuplicatedTrackIdIsLoggedAndNamesTheLaterVertex) {
    TrackPoint& a = point("A", {0, 0, 0}, "gate");
    TrackPoint& b = point("B", {1, 0, 0}, "gate");
    TrackPoint::connect(&a, &b);

    const std::unique_ptr<Graph> graph = GraphBuilder::readGraph(tracks);
    EXPECT_TRUE(logContains("Track ID duplicated: gate", engine::LogLevel::Error));
    // A repeated id costs no vertex. Both points stay in the graph, and only the lookup by id is
    // decided in favour of the second.
    ASSERT_EQ(graph->getAllVertex().size(), 2u);
    EXPECT_EQ(graph->getVertexByTrackId("gate"), graph->getAllVertex()[1]);
}

TEST_F(TrackGraphTest, CameraBordersComeFromActiveMarkersWithAnIsoTransform) {
    engine::GameObject& borders = *engine::GameObject::create("Borders");
    // The day doubles as the x coordinate, so a position shows which marker it came from: day 7 is
    // read back as {7, 1, 0}. With iso false the marker gets no transform.
    auto marker = [&borders](const std::string& name, CameraBorder side, int minDay, bool iso) {
        engine::GameObject* object = engine::GameObject::create(name, &borders);
        if (iso) object->addComponent<IsoTransform>()->setPosition({static_cast<float>(minDay), 1, 0});
        auto* m = object->addComponent<CameraBorderMarker>();
        m->side = side;
        m->minDay = minDay;
        return object;
    };
    marker("Top", CameraBorder::Top, 0, true);
    marker("NoIso", CameraBorder::Left, 1, false);
    marker("Right", CameraBorder::Right, 7, true);
    // This marker has its transform, so being inactive is the sole reason for it to be skipped.
    marker("Off", CameraBorder::Bottom, 3, true)->setActive(false);

    const std::vector<SerCameraBorderInfo> read = CameraBorderDebug::readCameraBorder(borders);
    ASSERT_EQ(read.size(), 2u);
    // Results keep the order in which the markers were created, with the skipped ones leaving no
    // gap.
    EXPECT_EQ(read[0].type, CameraBorder::Top);
    EXPECT_EQ(read[0].minDay, 0);
    EXPECT_EQ(read[1].type, CameraBorder::Right);
    EXPECT_EQ(read[1].minDay, 7);
    EXPECT_EQ(read[1].position, (engine::Vector3{7, 1, 0}));
}

}  // namespace
}  // namespace bw
