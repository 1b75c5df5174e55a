#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/board/model/merge_rules.h"
#include "game/board/tables/i_merge_table_builder.h"

namespace bw {

class ExperienceLockController;

// The shared base of board builders: keeps the registry and the rules that every controller it makes shares.
class BaseTableBuilder : public IMergeTableBuilder {
public:
    // Keeps the registry and makes the rules.
    void init(IMergeTableManagerApi& managerApi) override;

protected:
    virtual std::shared_ptr<MergeRules> createRules() = 0;

    // A new content of the catalogue item (level from 0) in the cell at the point, replacing what was there;
    // an item the catalogue lacks is logged and the cell left as it was.
    MergeCellContentPtr addItem(MergeTable& table, Point point, std::string_view groupId, std::int32_t level) const;
    static MergeItemPtr getItem(std::string_view groupId, std::int32_t level);
    // The level-lock group of the builder's clouds, registered with one lock per cloud.
    std::shared_ptr<ExperienceLockController> createCloudLocksController(const std::string& lockGroupId);

    IMergeTableManagerApi* managerApi_ = nullptr;
    std::shared_ptr<MergeRules> rules_;
};

}  // namespace bw
