#pragma once

#include <cstdint>
#include <string_view>

#include "game/board/model/merge_item.h"

namespace bw {

// The catalogue's item of the group and level (from 0); none without a catalogue.
MergeItemPtr lessonItem(std::string_view groupId, std::int32_t level);

}  // namespace bw
