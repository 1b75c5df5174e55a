/*
 * Looks up a lesson's item, answering null without an installed catalogue, so callers must check
 * the result.
 */
#include "board_scene/tutorials/lessons/lesson_items.h"

#include "game/board/model/merge_items_catalogue.h"

namespace bw {

MergeItemPtr lessonItem(std::string_view groupId, std::int32_t level) {
    return MergeItemsCatalogue::isInstalled() ? MergeItemsCatalogue::current().getItem(groupId, level) : nullptr;
}

}  // namespace bw
