#pragma once

#include <memory>

#include "platform/engine/game_object.h"
#include "town/map/graph/graph.h"

namespace bw {

// The walking graph of a map tree's track points.
class GraphBuilder {
public:
    // A vertex per active track point under `parent` with a neighbour (tree order), an edge per link listed on
    // both sides; a track id given twice is logged ("Track ID duplicated: {0}") and names the later vertex.
    static std::unique_ptr<Graph> readGraph(const engine::GameObject& parent);
};

}  // namespace bw
