/*
 * Keeps the walking graph: vertices in one array, a lookup from vertex id to array place, and
 * named tracks pointing at vertices. Searches here work on places and follow connections by id,
 * skipping ids the graph does not hold. Which vertices a walk may use is decided by isVertexActive
 * from the reservation flag, the day range and the hero; buildTrace sets the day it compares with
 * and hands the route finding to GraphAStar.
 */
#include "town/map/graph/graph.h"

#include "town/map/graph/graph_a_star.h"
#include "town/map/graph/graph_accessibility.h"
#include "town/map/graph/graph_geometry.h"

#include <unordered_set>

namespace bw {

void Graph::fromJSON(const JSONObject& obj) {
    vertices_.clear();
    index_.clear();
    denseIndex_.clear();
    trackIds_.clear();
    if (const auto list = obj.getArray("a")) {
        for (int i = 0; i < list->Count(); ++i) {
            const std::optional<JSONObject> element = list->getObject(i);
            if (!element) continue;
            auto vertex = std::make_shared<GraphVertex>();
            vertex->fromJSON(*element);
            putVertex(std::move(vertex));
        }
    }
    // Tracks come after the vertices because each names its vertex by id. An entry with fewer than
    // two elements or an unknown vertex is dropped, so a track read here has a vertex that toJSON
    // can dereference.
    if (const auto tracks = obj.getArray("ti")) {
        for (int i = 0; i < tracks->Count(); ++i) {
            const std::optional<JSONArray> entry = tracks->getArray(i);
            if (!entry || entry->Count() < 2) continue;
            if (GraphVertexPtr vertex = getVertex(entry->getInt(1))) setTrackId(entry->getString(0), vertex);
        }
    }
}

JSONObject Graph::toJSON() const {
    JSONArray list;
    for (const GraphVertexPtr& vertex : vertices_) list.Add(vertex->toJSON());
    JSONArray tracks;
    for (const auto& [trackId, vertex] : trackIds_) {
        // Each track is written as a pair of track id and vertex id, the order in which fromJSON
        // reads elements 0 and 1.
        json::NodePtr entry = json::Node::makeArray();
        entry->asArray()->push_back(json::toNode(std::string_view(trackId)));
        entry->asArray()->push_back(json::toNode(static_cast<std::int32_t>(vertex->ID)));
        tracks.root()->asArray()->push_back(std::move(entry));
    }
    JSONObject obj;
    obj.set("a", list);
    obj.set("ti", tracks);
    return obj;
}

// A vertex with a known id takes over the old one's place, and a new one goes to the end. No place
// shifts, so the id indexes stay valid without a rebuild.
void Graph::putVertex(GraphVertexPtr vertex) {
    const int id = vertex->ID;
    if (const std::optional<std::size_t> known = indexOf(id)) {
        vertices_[*known] = std::move(vertex);
        return;
    }
    const std::size_t index = vertices_.size();
    if (id >= 0 && id < kDenseIds) {
        // The table grows to reach the id and marks gaps with -1: a first vertex with id 5 makes
        // six slots, -1 in slots 0 to 4 and 0 in slot 5.
        if (denseIndex_.size() <= static_cast<std::size_t>(id))
            denseIndex_.resize(static_cast<std::size_t>(id) + 1, -1);
        denseIndex_[static_cast<std::size_t>(id)] = static_cast<std::int32_t>(index);
    } else {
        index_.emplace(id, index);
    }
    vertices_.push_back(std::move(vertex));
}

GraphVertexPtr Graph::getVertex(int id) const {
    const std::optional<std::size_t> index = indexOf(id);
    return index ? vertices_[*index] : nullptr;
}

std::optional<std::size_t> Graph::hashedIndexOf(int id) const {
    const auto found = index_.find(id);
    if (found == index_.end()) return std::nullopt;
    return found->second;
}

GraphVertexPtr Graph::getVertexByTrackId(std::string_view trackId) const {
    for (const auto& [id, vertex] : trackIds_) {
        if (id == trackId) return vertex;
    }
    return nullptr;
}

std::vector<std::string> Graph::getTrackIdsForType(TrackHeroType type) const {
    std::vector<std::string> ids;
    for (const auto& [id, vertex] : trackIds_) {
        if (vertex->heroId == static_cast<int>(type)) ids.push_back(id);
    }
    return ids;
}

GraphVertexPtr Graph::createVertex(engine::Vector3 position) {
    auto vertex = std::make_shared<GraphVertex>();
    vertex->ID = nextId++;
    vertex->position = position;
    putVertex(vertex);
    return vertex;
}

// Replacing in place keeps track ids unique, which lets getVertexByTrackId stop at its first
// match.
void Graph::setTrackId(const std::string& trackId, const GraphVertexPtr& vertex) {
    for (auto& [id, named] : trackIds_) {
        if (id == trackId) {
            named = vertex;
            return;
        }
    }
    trackIds_.emplace_back(trackId, vertex);
}

// The edge is stored at both ends with one cost, taken from the positions at the time of the call.
void Graph::connectVertex(GraphVertex& a, GraphVertex& b) {
    if (a.ID == b.ID) return;
    const float cost = distance(a.position, b.position);
    a.setConnection(b.ID, cost);
    b.setConnection(a.ID, cost);
}

void Graph::releaseTrack() {
    for (const GraphVertexPtr& vertex : vertices_) vertex->isOnActiveWalkingPath = false;
}

bool Graph::isVertexActive(const GraphVertex& v, TrackHeroType heroType) const {
    if (v.isOnActiveWalkingPath) return false;
    // A bound of 0 means no limit and both bounds are inclusive: with minDay 3 and maxDay 5 the
    // days 3, 4 and 5 pass.
    if (v.minDay != 0 && currentDay < v.minDay) return false;
    if (v.maxDay != 0 && currentDay > v.maxDay) return false;
    return v.heroId == static_cast<int>(heroType);
}

// Tries the connections of each active vertex near p and keeps the closest point on those edges;
// on a tie the first found stays. A vertex without usable connections contributes nothing.
std::optional<GraphPoint> Graph::getNearestPoint(engine::Vector3 p, TrackHeroType heroType,
                                                 float search_distance) const {
    // Places of the best edge's ends, made into a point once at the end.
    std::optional<std::pair<std::size_t, std::size_t>> best;
    engine::Vector3 bestPoint;
    float bestDistance = 0.0f;
    for (std::size_t c = 0; c < vertices_.size(); ++c) {
        const GraphVertex& candidate = *vertices_[c];
        // The limit applies to the vertex and not to the edge: with a limit of 5, a vertex 6 away
        // is passed over even when its edge runs 1 away from p, though that edge can still be
        // reached from its other end.
        if (!isVertexActive(candidate, heroType) || !(distance(candidate.position, p) < search_distance)) continue;
        for (const GraphVertex::Connection& connection : candidate.connections) {
            const std::optional<std::size_t> neighbour = indexOf(connection.id);
            if (!neighbour) continue;
            const engine::Vector3 point = nearestPointOnSegment(candidate.position, vertices_[*neighbour]->position, p);
            const float pointDistance = distance(point, p);
            if (!best || pointDistance < bestDistance) {
                best = std::pair{c, *neighbour};
                bestPoint = point;
                bestDistance = pointDistance;
            }
        }
    }
    if (!best) return std::nullopt;
    return GraphPoint{vertices_[best->first], vertices_[best->second], bestPoint};
}

// Walks depth-first over an explicit stack, so the last usable initial vertex is visited first.
// The filter chooses per vertex whether to keep it, to go on from it, or both; it is asked twice
// about an initial vertex, once before the walk and once on the visit.
std::vector<GraphVertexPtr> Graph::traverseGraph(const std::vector<GraphVertexPtr>& initialVertices,
                                                 TrackHeroType heroType, const CanUseVertex& filter) const {
    // The walk runs over places in `vertices_`; a connection to an id the graph does not hold leads nowhere.
    const auto decide = [&](const GraphVertex& vertex) {
        if (!isVertexActive(vertex, heroType)) return TraverseMode::None;
        return filter ? filter(vertex) : TraverseMode::PutToResultAndInvestigateNeighboors;
    };
    std::vector<std::size_t> stack;
    for (const GraphVertexPtr& vertex : initialVertices) {
        if (!vertex || decide(*vertex) == TraverseMode::None) continue;
        if (const std::optional<std::size_t> index = indexOf(vertex->ID)) stack.push_back(*index);
    }
    std::vector<bool> visited(vertices_.size(), false);
    std::vector<GraphVertexPtr> result;
    const auto pushNeighbours = [&](const GraphVertex& vertex) {
        for (const GraphVertex::Connection& connection : vertex.connections) {
            const std::optional<std::size_t> index = indexOf(connection.id);
            if (index && !visited[*index]) stack.push_back(*index);
        }
    };
    while (!stack.empty()) {
        const std::size_t index = stack.back();
        stack.pop_back();
        // A place can be pushed several times before its visit: in a triangle, 1 pushes 2 and 3,
        // then 3 pushes 2 again, and the second 2 is skipped here.
        if (visited[index]) continue;
        visited[index] = true;
        const GraphVertexPtr& vertex = vertices_[index];
        switch (decide(*vertex)) {
            case TraverseMode::PutToResultAndInvestigateNeighboors:
                result.push_back(vertex);
                pushNeighbours(*vertex);
                break;
            case TraverseMode::PutToResult:
                result.push_back(vertex);
                break;
            case TraverseMode::InvestigateNeighboors:
                pushNeighbours(*vertex);
                break;
            case TraverseMode::None:
                break;
        }
    }
    return result;
}

// Makes points from edges whose two ends are both listed, each placed at the end the connection
// leads to. A list whose vertices are not connected to each other yields no points. The pointers
// must not be null.
std::vector<GraphPoint> Graph::convertGraphVerticesIntoConnectedPoints(const std::vector<GraphVertexPtr>& vertices) {
    std::unordered_map<int, GraphVertexPtr> members;
    for (const GraphVertexPtr& vertex : vertices) members.try_emplace(vertex->ID, vertex);
    std::unordered_set<std::int32_t> seenEdges;
    std::vector<GraphPoint> points;
    for (const GraphVertexPtr& vertex : vertices) {
        for (const GraphVertex::Connection& connection : vertex->connections) {
            if (!seenEdges.insert(GraphAccessibility::getVertexPairHash(vertex->ID, connection.id)).second) continue;
            const auto member = members.find(connection.id);
            if (member == members.end()) continue;
            points.push_back(GraphPoint{vertex, member->second, member->second->position});
        }
    }
    return points;
}

std::optional<GraphTrace> Graph::buildTrace(const std::optional<GraphPoint>& startPoint,
                                            const std::optional<GraphPoint>& endPoint, int dayId,
                                            TrackHeroType heroType) {
    // Set before the search because isVertexActive compares against it. The day stays set, so
    // later getNearestPoint and traverseGraph calls are judged by it too.
    currentDay = dayId;
    GraphAStar search(*this);
    return search.buildTrace(startPoint, endPoint, heroType);
}

}  // namespace bw
