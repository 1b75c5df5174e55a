#pragma once

#include <vector>

#include "game/board/model/merge_item_group.h"

namespace bw {

// The Paris trip's item groups ("event-france-..."), which this build's catalogue lacks; new each call.
std::vector<MergeItemGroupPtr> travelWorldParisGroups();

}  // namespace bw
