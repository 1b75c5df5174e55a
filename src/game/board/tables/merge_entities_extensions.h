#pragma once

#include <string_view>

#include "record/player/merge_player.h"

namespace bw {

struct MergeEntitiesExtensions {
    // The first stored board of the merge part with that table id; none for an empty id or when absent.
    static RawJsonRecord* getTable(MergePlayer& player, std::string_view tableId);
};

}  // namespace bw
