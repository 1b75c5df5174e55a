/*
 * Keeps the set of discovered items in step with the player's record and hands out the free items
 * waiting there. Record updates flow in through a subscription made in init, while changes made
 * here leave as queued save actions. The known set lives in memory and only grows; the free items
 * are read from the current record at each call.
 */
#include "game/board/discovery/discoveries_manager.h"

#include <fmt/format.h>

#include "game/board/discovery/discovery_actions.h"
#include "game/board/model/merge_items_catalogue.h"
#include "game/board/tables/merge_tables_manager.h"
#include "platform/engine/log.h"
#include "record/holders/local_api.h"
#include "record/pending/api_pending_actions.h"

namespace bw {

namespace {

LocalApi& localApi() {
    return LocalApi::Instance();
}

ApiPendingActions& pendingActions() {
    return ApiPendingActions::Instance();
}

// No player or no stored part gives an empty list, so callers need no check of their own.
PendingFreeItems currentPendingFreeItems() {
    const MergePlayerPtr& player = localApi().currentPlayer();
    if (!player || !player->pendingFreeItems) return {};
    return JSONObject::read<PendingFreeItems>(player->pendingFreeItems->json());
}

}  // namespace

// The subscribed callback holds this manager's address, so it must be detached before the manager
// goes away.
DiscoveriesManager::~DiscoveriesManager() {
    subscriptions_.unsubscribeAll();
}

void DiscoveriesManager::init() {
    buildDatabase();
    configureMissingItems();
    localApi().playerUpdate().subscribe(
        &subscriptions_,
        [this](const MergePlayerPtr& player) {
            if (player) onPlayerUpdated(*player);
        },
        false);
}

// Merges instead of replacing: an item discovered here whose save has not reached the record yet
// stays known.
void DiscoveriesManager::onPlayerUpdated(const MergePlayer& player) {
    knownItems_.insert(player.knownMergeItems.begin(), player.knownMergeItems.end());
}

bool DiscoveriesManager::isKnownItem(const MergeItem& item) const {
    return knownItems_.contains(item.serializeId());
}

// An unknown level 3 item counts as next when level 2 of its group is known. Level 0 and items
// that cannot merge have no level below, so they are either known or not.
KnownItemState DiscoveriesManager::getKnownState(const MergeItem& item) const {
    if (isKnownItem(item)) return KnownItemState::KnownItem;
    if (item.mergeAbility == MergeAbility::Mergeable && item.level > 0 && MergeItemsCatalogue::isInstalled()) {
        const MergeItemPtr below = MergeItemsCatalogue::current().getItem(item.groupId, item.level - 1);
        if (below && isKnownItem(*below)) return KnownItemState::NextKnownItem;
    }
    return KnownItemState::NotKnown;
}

void DiscoveriesManager::addKnownItems(const std::vector<MergeItemPtr>& items) {
    bool added = false;
    for (const MergeItemPtr& item : items) {
        if (item && knownItems_.insert(item->serializeId()).second) added = true;
    }
    if (!added) return;
    // One save for the whole batch. It carries the full set, not just the new ids, because its
    // replay replaces the record's list.
    pendingActions().addActionLater(
        std::make_shared<MergeTableKnownItemsSave>(std::vector<std::string>(knownItems_.begin(), knownItems_.end())));
}

std::vector<MergeItemPtr> DiscoveriesManager::getFreePendingItems() const {
    std::vector<MergeItemPtr> items;
    for (const MergeItemQuantity& quantity : currentPendingFreeItems().items) {
        // The limit counts items found, not entries read: with four entries of which the second is
        // unknown, the first, third and fourth are shown.
        if (items.size() == kShownItems) break;
        if (MergeItemPtr item = quantity.item()) items.push_back(std::move(item));
    }
    return items;
}

void DiscoveriesManager::giveFreePendingItems() {
    const MergeTableControllerPtr main =
        MergeTablesManager::hasInstance() ? MergeTablesManager::Instance().getMainTableController() : nullptr;
    // Checked before anything is touched, so leaving here keeps the waiting list whole for a later
    // call.
    if (!main || !main->lastTable().value()) {
        engine::Log::error("[DiscoveriesManager] No main board to take the free items; they stay pending");
        return;
    }
    std::vector<MergeItemQuantity> granted;
    for (const MergeItemQuantity& quantity : currentPendingFreeItems().items) {
        if (!quantity.item()) {
            engine::Log::error(fmt::format("[DiscoveriesManager] Free item {} is not in the catalogue",
                                           quantity.mergeItemSerializationId));
        } else if (quantity.amount < 1) {
            engine::Log::error(fmt::format("[DiscoveriesManager] Free item {} has amount {}",
                                           quantity.mergeItemSerializationId, quantity.amount));
        } else {
            granted.push_back(quantity);
        }
    }
    if (!granted.empty()) main->addItemsToTable(granted, true);
    // Runs even when nothing was granted, so entries rejected above are dropped with the rest and
    // do not come back at the next call. It follows the handover to the board, so the list is not
    // cleared before the items are placed.
    pendingActions().addAction(std::make_shared<PendingFreeItemsSave>(PendingFreeItems{}),
                               PendingActionMode::SaveImmediately);
}

}  // namespace bw
