#pragma once

#include "platform/engine/ref.h"
#include "town/characters/walk/walk_target_action.h"
#include "town/map/graph/graph_point.h"
#include "town/map/iso/iso_transform.h"

#include <vector>

namespace bw {

class WalkController;

// One walk along a found trace: the start point, the trace's vertices (the next one last), the end point.
struct WalkRoute {
    engine::Ref<IsoTransform> walkingTo;
    GraphTrace trace;
    WalkTargetAction targetAction = WalkTargetAction::Auto;
    bool startPointReached = false;
    bool endPointReached = false;
    std::vector<GraphVertexPtr> keyPoints;
    GraphPoint nextPoint;
    GraphVertexPtr nextVertex;

    bool isFinished() const { return endPointReached; }
    // Closer than 0.02 on the ground (height ignored).
    static bool isPointReached(engine::Vector3 a, engine::Vector3 b);
    const std::vector<GraphVertexPtr>& getRemainingVertices() const { return keyPoints; }

    // Where the walker heads now; off screen it may jump ahead (WalkController::jumpTo).
    engine::Vector3 getNextTarget(WalkController& walker);
};

}  // namespace bw
