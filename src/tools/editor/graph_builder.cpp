/*
 * Builds the graph in two passes over the same list of points: the first makes the vertices and
 * remembers which point each belongs to, the second adds the edges. They can't be merged, since a
 * point may list a neighbour that comes later in the tree.
 */
#include "tools/editor/graph_builder.h"

#include <fmt/format.h>

#include <unordered_map>

#include "platform/engine/log.h"
#include "tools/editor/track_point.h"

namespace bw {

std::unique_ptr<Graph> GraphBuilder::readGraph(const engine::GameObject& parent) {
    auto graph = std::make_unique<Graph>();
    const std::vector<TrackPoint*> points = parent.getComponentsInChildren<TrackPoint>();
    std::unordered_map<const TrackPoint*, GraphVertexPtr> vertexOf;
    for (const TrackPoint* point : points) {
        if (point->neighboors.empty()) continue;
        GraphVertexPtr vertex = graph->createVertex(point->getIsoPosition());
        vertex->minDay = point->minDay;
        vertex->maxDay = point->maxDay;
        vertex->heroId = static_cast<int>(point->trackHero);
        if (!point->trackId.empty()) {
            if (graph->getVertexByTrackId(point->trackId)) {
                engine::Log::error(fmt::format("Track ID duplicated: {0}", point->trackId));
            }
            graph->setTrackId(point->trackId, vertex);
        }
        // The vertex is moved away here, so its fields and track id must be set before this.
        vertexOf.emplace(point, std::move(vertex));
    }
    for (const TrackPoint* point : points) {
        const auto from = vertexOf.find(point);
        if (from == vertexOf.end()) continue;
        for (const engine::Ref<TrackPoint>& neighbour : point->neighboors) {
            if (!TrackPoint::isConnected(point, neighbour.get())) continue;
            const auto to = vertexOf.find(neighbour.get());
            // A link is met from both of its ends, so connectVertex gets the pair in either order.
            // A neighbour outside `parent` has no vertex and is left out.
            if (to != vertexOf.end()) graph->connectVertex(*from->second, *to->second);
        }
    }
    return graph;
}

}  // namespace bw
