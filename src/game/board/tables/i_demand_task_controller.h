#pragma once

#include <string>
#include <vector>

#include "game/board/model/merge_item_quantity.h"

namespace bw {

class IMergeTableController;

// A task controller as the item demand reads it; the task model implements it.
class IDemandTaskController {
public:
    virtual ~IDemandTaskController() = default;
    // The key of the demand cache.
    virtual const std::string& controllerId() const = 0;
    // The board the tasks are done on; none when it has no controller.
    virtual IMergeTableController* tableController() const = 0;
    // The required items of each active board task, in task order.
    virtual std::vector<std::vector<MergeItemQuantity>> activeLevelTaskItems() const = 0;
};

}  // namespace bw
