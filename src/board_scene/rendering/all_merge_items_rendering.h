#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/board/model/merge_item.h"

namespace bw {

class IMergeItemsCatalogue;

// The pictures of one item group by level from 0.
struct MergeItemGroupConfig {
    std::vector<std::string> levelSprites;

    // The picture at `level`; a level at or past the end gives the last one; none without pictures.
    const std::string* getSpriteForLevel(std::int32_t level) const;
};

// The picture of any item by its group and level, for every screen that shows items. Group configs are looked
// up once per group id and cached, misses included. A missing picture is logged once per group or item and
// drawn as `sprite_names::kMissingItem`, so one absent picture never ends the program.
class AllMergeItemsRendering {
public:
    // The pictures the art program draws: one per level of every live group of the catalogue.
    static std::shared_ptr<AllMergeItemsRendering> fromCatalogue(const IMergeItemsCatalogue& catalogue);

    // Group id -> its config; set before the first lookup.
    std::map<std::string, MergeItemGroupConfig, std::less<>> itemGroups;

    // None when the group has no config.
    const MergeItemGroupConfig* getGroupConfig(std::string_view groupId);
    std::string getSpriteForItem(const MergeItem& item);

    // How many times a group id was searched in `itemGroups` (a cached lookup does not search).
    int dictionarySearches() const { return dictionarySearches_; }

private:
    void logOnce(const std::string& key, const std::string& message);

    std::map<std::string, const MergeItemGroupConfig*, std::less<>> groupsCache_;
    std::set<std::string, std::less<>> logged_;
    int dictionarySearches_ = 0;
};

}  // namespace bw
