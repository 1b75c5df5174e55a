#pragma once

#include "platform/engine/vector3.h"
#include "town/map/graph/graph.h"

namespace bw {

// The click-to-walk tester's aim: the clicked screen point gets the depth of the graph vertex nearest to it.
class WalkDebugger {
public:
    // The point's screen x and y with the screen depth of the vertex nearest in screen x and y (a later vertex
    // wins only when strictly nearer; each new best is logged), depth 0 for a graph without vertices.
    static engine::Vector3 getIsoCoordinated(Graph& graph, engine::Vector3 screenPoint);
};

}  // namespace bw
