#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/board/model/merge_table.h"
#include "game/board/tables/i_merge_table_controller.h"
#include "game/board/tables/i_merge_table_manager_api.h"
#include "game/board/tables/table_cloud_info.h"

namespace bw {

// Everything particular to one kind of board: its layout, clouds, rules and controller.
class IMergeTableBuilder {
public:
    virtual ~IMergeTableBuilder() = default;

    // The registry is not owned and outlives the builder.
    virtual void init(IMergeTableManagerApi& managerApi) = 0;
    virtual std::vector<TableCloudInfo> createClouds() = 0;
    // A new board in its initial layout.
    virtual MergeTable createTable() = 0;
    virtual MergeTableControllerPtr createTableController(const std::string& tableId) = 0;
};

using MergeTableBuilderPtr = std::shared_ptr<IMergeTableBuilder>;

}  // namespace bw
