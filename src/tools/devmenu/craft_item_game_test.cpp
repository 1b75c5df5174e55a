/*
 * Lets the developer pick a group, level and table from dropdowns and adds one such item to the
 * board. The catalogue is read once into a map from group id to level texts, which feeds the first
 * two lists. The selections are kept as text between draws and are turned back into a number and a
 * table when the button is pressed.
 */
#include "tools/devmenu/craft_item_game_test.h"

#include <charconv>

#include "game/board/tables/merge_tables_manager.h"
#include "game/content/catalogue/item_list_builder.h"
#include "game/content/catalogue/items_list.h"
#include "shell/loading_scene/load_game.h"

namespace bw {

namespace {

std::vector<std::string> keysOf(const std::map<std::string, std::vector<std::string>>& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

// The whole text must be a number that fits an int: "12" gives 12, while "12a", an empty text or
// an overflowing one gives none.
std::optional<int> wholeNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

bool CraftItemGameTest::isActive() const {
    return parent().isPlaying() && LoadGame::IsGameReady();
}

void CraftItemGameTest::fillItemsDictionary() {
    // Built on the first draw and kept, so later changes to the catalogue do not appear here.
    if (groupsLevelsPairs_) return;
    groupsLevelsPairs_.emplace();
    for (const auto& [id, group] : ItemsList::Instance().itemGroups()) {
        if (!group) continue;
        std::vector<std::string>& levels = (*groupsLevelsPairs_)[group->id];
        for (const MergeItemPtr& item : group->items) {
            if (item) levels.push_back(std::to_string(item->level));
        }
    }
}

void CraftItemGameTest::drawWidget() {
    fillItemsDictionary();
    DropdownFormatted("Group", groupId_, keysOf(*groupsLevelsPairs_), [this](const std::string& chosen) {
        groupId_ = chosen;
        // The level text stays when the group changes. If the new group lacks that level,
        // getItem() finds nothing and addToTable() returns without a change.
        items_ = groupsLevelsPairs_->at(chosen);
    });
    DropdownFormatted("Item Level", itemLevel_, items_, [this](const std::string& chosen) { itemLevel_ = chosen; });
    DropdownFormatted("Table", tableId_, MergeTablesManager::Instance().activeTableIds(),
                      [this](const std::string& chosen) { tableId_ = chosen; });
    if (Button("Add To Table")) addToTable();
}

void CraftItemGameTest::addToTable() const {
    if (groupId_.empty() || itemLevel_.empty()) return;
    const std::optional<int> level = wholeNumber(itemLevel_);
    if (!level) return;
    const auto item = getItem(groupId_, *level);
    if (!item) return;
    MergeTablesManager& tables = MergeTablesManager::Instance();
    MergeTableControllerPtr target = tableId_.empty() ? nullptr : tables.getTableController(tableId_);
    // Covers both no chosen table and a chosen id that no longer has a controller.
    if (!target) target = tables.getMainTableController();
    if (target) target->addItemsToTable(*item, true);
}

std::optional<std::vector<MergeItemQuantity>> CraftItemGameTest::getItem(const std::string& groupId, int level) {
    auto quantity = ItemListBuilder::getItemQuantity(ItemsList::Instance(), groupId, level, 1);
    if (!quantity) return std::nullopt;
    return std::vector<MergeItemQuantity>{std::move(*quantity)};
}

}  // namespace bw
