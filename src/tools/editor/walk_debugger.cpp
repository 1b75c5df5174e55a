/*
 * Scans the graph's vertices once, comparing their screen projections with the given point in x
 * and y only; the vertex's own position goes no further than the log.
 */
#include "tools/editor/walk_debugger.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "platform/engine/log.h"

namespace bw {

namespace {

std::string text(engine::Vector3 v) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

}  // namespace

engine::Vector3 WalkDebugger::getIsoCoordinated(Graph& graph, engine::Vector3 screenPoint) {
    float best = std::numeric_limits<float>::infinity();
    float depth = 0.0f;
    for (const GraphVertexPtr& vertex : graph.getAllVertex()) {
        const engine::Vector3 screen = vertex->screenPosition();
        const float distance = std::hypot(screen.x - screenPoint.x, screen.y - screenPoint.y);
        // The negated test also skips a NaN distance; with distances 5, 3, 3 the first 3 supplies
        // the depth.
        if (!(distance < best)) continue;
        best = distance;
        depth = screen.z;
        engine::Log::log("Pos: " + text(vertex->position) + "/" + text(screenPoint) + "/" +
                         fmt::format("{}", distance));
    }
    return {screenPoint.x, screenPoint.y, depth};
}

}  // namespace bw
