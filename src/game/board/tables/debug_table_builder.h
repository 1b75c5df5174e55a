#pragma once

#include "game/board/tables/main_table_builder.h"

namespace bw {

// The developer test board: producers, tools and experience items around a few rows, one cloud, default
// prices; its controller is the main board's kind.
class DebugTableBuilder : public MainTableBuilder {
public:
    std::vector<TableCloudInfo> createClouds() override;
    MergeTable createTable() override;

protected:
    std::shared_ptr<MergeRules> createRules() override;
};

}  // namespace bw
