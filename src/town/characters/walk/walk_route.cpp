/*
 * Tells the walker which point to head for next: the trace's start, then its vertices from the
 * back of keyPoints, then its end. Progress is kept in the route between calls, and stretches out
 * of the camera's view may be crossed by jumps.
 */
#include "town/characters/walk/walk_route.h"

#include "town/characters/walk/walk_controller.h"

#include <cmath>

namespace bw {

bool WalkRoute::isPointReached(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    // Height is ignored; only x and z count.
    return std::sqrt(dx * dx + dz * dz) < 0.02f;
}

engine::Vector3 WalkRoute::getNextTarget(WalkController& walker) {
    engine::Vector3 position = walker.position();
    const auto offScreen = [&] { return walker.canCutCorners && !walker.isVisibleIsoPoint(position); };
    const auto jump = [&](engine::Vector3 to) {
        walker.jumpTo(to);
        // Keeps the local copy in step, so the checks below use the new place.
        position = to;
    };

    if (!startPointReached) {
        if (offScreen() && !walker.isVisibleScreenPoint(trace.startPoint.screenPoint())) jump(trace.startPoint.point);
        if (!isPointReached(position, trace.startPoint.point)) return trace.startPoint.point;
        startPointReached = true;
        nextVertex = keyPoints.empty() ? nullptr : keyPoints.back();
    }
    while (!keyPoints.empty()) {
        if (nextVertex) {
            // A jump needs both the character and its goal to be out of view.
            if (offScreen() && !walker.isVisibleScreenPoint(nextVertex->screenPosition())) jump(nextVertex->position);
            if (!isPointReached(position, nextVertex->position)) return nextVertex->position;
            nextVertex->isOnActiveWalkingPath = false;
            nextVertex = nullptr;
        }
        // A track of C, B, A is walked as A, B, C.
        keyPoints.pop_back();
        nextVertex = keyPoints.empty() ? nullptr : keyPoints.back();
        if (nextVertex) return nextVertex->position;
    }
    // With no vertices left, or none from the start, the walker heads straight for the end.
    if (offScreen() && !walker.isVisibleScreenPoint(trace.endPoint.screenPoint())) jump(trace.endPoint.point);
    if (isPointReached(position, trace.endPoint.point)) endPointReached = true;
    return trace.endPoint.point;
}

}  // namespace bw
