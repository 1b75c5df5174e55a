#include "content/tasks/world_task_controller.h"

#include "board/tables/merge_tables_manager.h"

namespace bw {

IMergeTableController* WorldTaskController::tableController() const {
    if (!MergeTablesManager::hasInstance()) return nullptr;
    return MergeTablesManager::Instance().getTableController(tableId_).get();
}

}  // namespace bw
