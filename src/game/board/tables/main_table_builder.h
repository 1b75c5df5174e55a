#pragma once

#include <functional>

#include "game/board/tables/base_table_builder.h"

namespace bw {

// The main board "main": a 7 x 9 layout with three open cells and seven clouds of the lock group "table".
class MainTableBuilder : public BaseTableBuilder {
public:
    static constexpr const char* MAIN_TABLE_EXPERIENCE_LOCK_ID = "table";
    static constexpr std::int32_t kWidth = 7;
    static constexpr std::int32_t kHeight = 9;

    std::vector<TableCloudInfo> createClouds() override;
    MergeTable createTable() override;
    MergeTableControllerPtr createTableController(const std::string& tableId) override;

    // The main board's table events, given to each controller it makes; the live events install theirs at
    // start-up (a current() slot).
    static std::vector<std::shared_ptr<ITableEvent>>& mainTableEvents();
    // Makers of table events of which each controller gets its own, after those above (a current() slot).
    using TableEventMaker = std::function<std::shared_ptr<ITableEvent>()>;
    static std::vector<TableEventMaker>& mainTableEventMakers();

protected:
    // Prices from the remote configuration section "mergePricing".
    std::shared_ptr<MergeRules> createRules() override;
    std::shared_ptr<MergeRules> makeRules(std::shared_ptr<const IMergeRulesPricing> pricing) const;
};

}  // namespace bw
