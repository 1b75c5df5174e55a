#pragma once

#include <string_view>

#include "game/board/model/merge_rules_services.h"

namespace bw {

// Hands the main world's task controller to the main board's rules. The task model installs the controller
// once it exists; until then the rules see no task controller.
class TaskManagerMainTasksAccessor : public IMergeTaskAccess {
public:
    bool hasTaskController() const override;
    bool isRequiredForTask(std::string_view serializeId) const override;
    const IDemandTaskController* demandTaskController() const override;

    // Not owned. nullptr uninstalls.
    static void install(const IMergeTaskAccess* mainTasks);
    static const IMergeTaskAccess* installed();
};

}  // namespace bw
