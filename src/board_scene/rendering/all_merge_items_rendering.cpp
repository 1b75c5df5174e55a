/*
 * Turns an item's group and level into a sprite name. The table of groups is filled once, by
 * fromCatalogue or by hand, and then read through a cache that getGroupConfig fills as items are
 * asked for. getSpriteForItem puts the lookup, the level clamp and the fallback picture together,
 * so its callers get a name even when the group or level is unknown.
 */
#include "board_scene/rendering/all_merge_items_rendering.h"

#include <algorithm>

#include "core/resources/sprite_names.h"
#include "game/board/model/merge_items_catalogue.h"
#include "platform/engine/log.h"

namespace bw {

const std::string* MergeItemGroupConfig::getSpriteForLevel(std::int32_t level) const {
    // Both tests must come before the clamp: with no sprites `size() - 1` would wrap round, and a
    // negative level would turn into a huge index and pick the last picture.
    if (levelSprites.empty() || level < 0) return nullptr;
    // With 5 pictures, level 2 gives index 2 and level 9 gives index 4.
    const auto index = std::min(static_cast<std::size_t>(level), levelSprites.size() - 1);
    return &levelSprites[index];
}

std::shared_ptr<AllMergeItemsRendering> AllMergeItemsRendering::fromCatalogue(const IMergeItemsCatalogue& catalogue) {
    auto rendering = std::make_shared<AllMergeItemsRendering>();
    for (const MergeItemGroupPtr& group : catalogue.groupsInOrder()) {
        const std::string& id = group->id;
        // Obsolete groups are replaced when read and have no pictures.
        if (!group->originalItems.empty() && !group->originalItems.front()->replaceWithGroupId.empty()) continue;
        MergeItemGroupConfig config;
        for (std::size_t level = 0; level < group->items.size(); ++level)
            config.levelSprites.push_back(sprite_names::item(id, static_cast<std::int32_t>(level)));
        rendering->itemGroups.emplace(id, std::move(config));
    }
    return rendering;
}

const MergeItemGroupConfig* AllMergeItemsRendering::getGroupConfig(std::string_view groupId) {
    if (const auto cached = groupsCache_.find(groupId); cached != groupsCache_.end()) return cached->second;
    ++dictionarySearches_;
    const auto found = itemGroups.find(groupId);
    const MergeItemGroupConfig* config = found == itemGroups.end() ? nullptr : &found->second;
    // The cached pointer aims into `itemGroups`, whose map nodes stay put when others are added. A
    // miss is stored as null, so a group added after its first lookup stays unknown.
    groupsCache_.emplace(std::string(groupId), config);
    return config;
}

std::string AllMergeItemsRendering::getSpriteForItem(const MergeItem& item) {
    const MergeItemGroupConfig* config = getGroupConfig(item.groupId);
    if (!config) {
        logOnce(item.groupId, "Can't find MergeItemGroup " + item.groupId);
        return std::string(sprite_names::kMissingItem);
    }
    const std::string* sprite = config->getSpriteForLevel(item.level);
    if (!sprite) {
        const std::string id = item.serializeId();
        logOnce(id, "Can't find sprite for level " + id);
        return std::string(sprite_names::kMissingItem);
    }
    return *sprite;
}

void AllMergeItemsRendering::logOnce(const std::string& key, const std::string& message) {
    if (logged_.insert(key).second) engine::Log::error("[AllMergeItemsRendering] " + message);
}

}  // namespace bw
