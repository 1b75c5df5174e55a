/*
 * Gives board builders their common steps: init stores the registry and asks the subclass for its
 * rules, and addItem turns catalogue items into cell contents through those rules. init has to run
 * before addItem, because addItem dereferences rules_.
 */
#include "game/board/tables/base_table_builder.h"

#include <fmt/format.h>

#include "game/board/model/merge_items_catalogue.h"
#include "game/economy/levels/experience_lock_manager.h"
#include "platform/engine/log.h"

namespace bw {

void BaseTableBuilder::init(IMergeTableManagerApi& managerApi) {
    managerApi_ = &managerApi;
    rules_ = createRules();
}

MergeCellContentPtr BaseTableBuilder::addItem(MergeTable& table, Point point, std::string_view groupId,
                                              std::int32_t level) const {
    MergeCell* cell = table.getCell(point);
    MergeItemPtr item = getItem(groupId, level);
    // A point without a cell and an item the catalogue lacks end the same way, so callers test the
    // returned pointer before they touch the content.
    if (!cell || !item) {
        engine::Log::error(fmt::format("[TableBuilder] Can't place {}:{} at {}", groupId, level, point.ToString()));
        return nullptr;
    }
    cell->content = rules_->createCellContent(std::move(item));
    return cell->content;
}

MergeItemPtr BaseTableBuilder::getItem(std::string_view groupId, std::int32_t level) {
    return MergeItemsCatalogue::current().getItem(groupId, level);
}

std::shared_ptr<ExperienceLockController> BaseTableBuilder::createCloudLocksController(const std::string& lockGroupId) {
    std::vector<ExperienceLockInfo> locks;
    // createClouds is virtual, so the locks follow the concrete builder's own list.
    for (const TableCloudInfo& cloud : createClouds()) locks.push_back(ExperienceLockInfo{cloud.cloudId, cloud.level});
    return ExperienceLockManager::Instance().registerController(lockGroupId, std::move(locks)).shared_from_this();
}

}  // namespace bw
