// The gift chest offered when every main task waits on a producer that the main board lacks.

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/time/server_time_check.h"
#include "core/utils/exception_message.h"
#include "game/board/discovery/discoveries_manager.h"
#include "game/board/model/merge_items_catalogue.h"
#include "game/board/tables/merge_tables_manager.h"
#include "platform/engine/log.h"

namespace bw {

namespace {

// One rule: a task asking for one of groupIdsInTask waits on producerGroup at producerLevel or
// above, and prizeGroup names the chest that makes up for its absence.
struct MissingItemRow {
    std::vector<std::string> groupIdsInTask;
    const char* producerGroup;
    std::int32_t producerLevel;
    const char* prizeGroup;
};

// Levels are 0-based; every prize is the level-0 chest of its group.
const std::vector<MissingItemRow>& missingItemRows() {
    static const std::vector<MissingItemRow> rows{
        {{"clothes"}, "clothes-creator", 4, "clothes-gift-chest"},
        {{"furniture", "planks"}, "furniture-creator", 3, "furniture-gift-chest"},
        {{"paint", "tool"}, "toolbox-creator", 3, "tools-gift-chest"},
        {{"pastry", "fastfood"}, "fastfoodpastry-creator", 3, "pastry-gift-chest"},
        {{"vegetables"}, "vegetables-creator", 4, "vegetables-gift-chest"},
        {{"toy"}, "toy-creator", 4, "toy-gift-chest"},
    };
    return rows;
}

// Null when the tables manager does not exist, which getMissingItemsForCondition treats as nothing
// to offer.
MergeTableControllerPtr mainTableController() {
    return MergeTablesManager::hasInstance() ? MergeTablesManager::Instance().getMainTableController() : nullptr;
}

// The group of each required item; a requirement the catalogue lacks is an error of the task data.
std::vector<std::string> requiredGroups(const MainWorldBoardTask& task) {
    // Groups may repeat when a task asks for several items of one group; the callers just test for
    // a match, so duplicates do no harm.
    std::vector<std::string> groups;
    for (const MergeItemQuantity& quantity : task.mergeItems) {
        const MergeItemPtr item = quantity.item();
        // Inside getMissingItemsPrize this ends in its catch block, so a single bad requirement
        // cancels the whole offer; a direct caller of hasMissingItemInTask gets the exception
        // itself.
        if (!item) throw std::runtime_error("task requires unknown item " + quantity.mergeItemSerializationId);
        groups.push_back(item->groupId);
    }
    return groups;
}

}  // namespace

// Rebuilds both members from scratch, so a repeated call does not pile up rows. Without a
// catalogue they stay empty, and then no task counts as having a missing item.
void DiscoveriesManager::configureMissingItems() {
    missingItemInfos_.clear();
    missingItemsTaskIds_.clear();
    if (!MergeItemsCatalogue::isInstalled()) return;
    const IMergeItemsCatalogue& catalogue = MergeItemsCatalogue::current();
    for (const MissingItemRow& row : missingItemRows()) {
        MergeItemPtr producer = catalogue.getItem(row.producerGroup, row.producerLevel);
        MergeItemPtr prize = catalogue.getItem(row.prizeGroup, 0);
        // A skipped row leaves its groups out of missingItemsTaskIds_ too, so the set stays the
        // union of the groups of the rows kept. Tasks needing just those groups then count as not
        // blocked.
        if (!producer || !prize) {
            engine::Log::error(fmt::format(
                "[DiscoveriesManager] Missing-item row of {} names items the catalogue lacks", row.producerGroup));
            continue;
        }
        missingItemsTaskIds_.insert(row.groupIdsInTask.begin(), row.groupIdsInTask.end());
        missingItemInfos_.push_back({row.groupIdsInTask, std::move(producer), {std::move(prize)}});
    }
}

// Tests against the union of all kept rows; the overload below tests a single row. A task with no
// required items gives false.
bool DiscoveriesManager::hasMissingItemInTask(const MainWorldBoardTask& task) const {
    const std::vector<std::string> groups = requiredGroups(task);
    return std::any_of(groups.begin(), groups.end(),
                       [this](const std::string& group) { return missingItemsTaskIds_.contains(group); });
}

bool DiscoveriesManager::hasMissingItemInTask(const MainWorldBoardTask& task, const MissingItemInfo& info) const {
    const std::vector<std::string> groups = requiredGroups(task);
    return std::any_of(groups.begin(), groups.end(), [&info](const std::string& group) {
        return std::find(info.groupIdsInTask.begin(), info.groupIdsInTask.end(), group) != info.groupIdsInTask.end();
    });
}

// Gives the row's prizes when the main board lacks the producer and no prize is already at hand.
// For toolbox-creator at level 3, a level 3 or level 5 on the board means nullopt, while a level 2
// alone still counts as lacking.
std::optional<std::vector<MergeItemPtr>> DiscoveriesManager::getMissingItemsForCondition(
    const MissingItemInfo& info) const {
    const MergeTableControllerPtr main = mainTableController();
    if (!main || !info.minItemOnTable) return std::nullopt;
    const MergeItem& needed = *info.minItemOnTable;
    const bool producerOnBoard = main->getItemsAmount([&needed](const MergeItem& item) {
        return item.groupId == needed.groupId && item.level >= needed.level;
    }) > 0;
    if (producerOnBoard) return std::nullopt;
    // A prize already lying on the board or queued for it blocks the offer, since the player can
    // still open that one.
    const MergeContentListPtr& pending = main->pendingContent().value();
    for (const MergeItemPtr& prize : info.prizes) {
        if (main->getItemsAmount(prize->serializeId()) > 0) return std::nullopt;
        if (pending && std::any_of(pending->begin(), pending->end(), [&prize](const MergeCellContentPtr& content) {
                return content && isSameItem(content->item.get(), prize.get());
            })) {
            return std::nullopt;
        }
    }
    return info.prizes;
}

// Turns a failure while choosing into a logged "no prize", so bad task data does not reach the
// caller as an exception.
std::optional<std::vector<MergeItemPtr>> DiscoveriesManager::getMissingItemsPrize() {
    try {
        return chooseMissingItemsPrize();
    } catch (...) {
        engine::Log::exception(
            fmt::format("[DiscoveriesManager] Missing-item prize failed: {}", currentExceptionMessage()));
        return std::nullopt;
    }
}

// Not a plain query: a successful call uses up the session's one offer, so call it when the result
// will really be shown.
std::optional<std::vector<MergeItemPtr>> DiscoveriesManager::chooseMissingItemsPrize() {
    const IMainWorldTasks& world = MainWorldTasks::current();
    // The comparison includes the limit, so the count of done tasks must exceed
    // kMinDoneTasksForPrize.
    if (!isServerTimeValid() || missingItemGivenInSession_ || world.doneTasks() <= kMinDoneTasksForPrize) {
        return std::nullopt;
    }
    const std::vector<MainWorldBoardTask> tasks = world.activeLevelTasks();
    for (const MainWorldBoardTask& task : tasks) {
        // A main task that needs none of the mapped groups can go on without a chest, so the
        // player is not stuck and nothing is offered.
        if (task.isMainTask && !hasMissingItemInTask(task)) return std::nullopt;
    }
    std::vector<MergeItemPtr> result;
    // Second pass: needing a mapped group is not enough, because its producer may be on the board.
    // Each main task must yield at least one prize; with two tasks of which one yields none, the
    // other's prize is dropped as well.
    for (const MainWorldBoardTask& task : tasks) {
        if (!task.isMainTask) continue;
        bool added = false;
        for (const MissingItemInfo& info : missingItemInfos_) {
            if (!hasMissingItemInTask(task, info)) continue;
            if (const auto prizes = getMissingItemsForCondition(info)) {
                result.insert(result.end(), prizes->begin(), prizes->end());
                added = true;
            }
        }
        if (!added) return std::nullopt;
    }
    if (result.size() > kShownItems) result.resize(kShownItems);
    // Reached with nothing collected when there is no active main task, as both loops then skip
    // every entry.
    if (result.empty()) return std::nullopt;
    // Set after the last early return, so a call that offers nothing leaves later calls in the
    // session free to try again.
    missingItemGivenInSession_ = true;
    return result;
}

}  // namespace bw
