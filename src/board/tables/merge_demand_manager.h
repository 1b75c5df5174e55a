#pragma once

#include <map>
#include <optional>
#include <string>

#include "board/tables/i_demand_task_controller.h"
#include "board/tables/merge_demand.h"
#include "core/runtime/manager.h"

namespace bw {

// The item demand of the task controllers' active board tasks, cached per controller until its board's
// item counts change.
class MergeDemandManager : public Manager<MergeDemandManager> {
public:
    void init() override {}

    // An empty demand for no controller. The first request for a controller id follows its board's item counts
    // (in the managers' context); every change clears that id's cache.
    const MergeDemand& getTasksDemand(const IDemandTaskController* demandTaskController);

private:
    // Controller id -> demand; none must be computed.
    std::map<std::string, std::optional<MergeDemand>> demandCaches_;
    MergeDemand emptyDemand_;
};

}  // namespace bw
