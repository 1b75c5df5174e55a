#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "game/board/model/merge_item_quantity.h"
#include "game/content/tasks/ser_task.h"

namespace bw {

using SerTaskPtr = std::shared_ptr<SerTask>;
using SerCustomTaskPtr = std::shared_ptr<SerCustomTask>;

// Where a character stands while a task is on offer. JSON {"i", "h", "t", "tp", "ut"}: "tp" is set only by the
// number 1, and "ut" travels only with it.
class SerTaskSpawningPoint : public JSONSupport {
public:
    std::string trackId;
    std::string heroId;
    std::int32_t taskId = 0;
    bool isTemporary = false;
    std::int32_t spawnUntilTaskId = 0;

    JSONObject toJSON() const override;
    void fromJSON(const JSONObject& obj) override;
    bool operator==(const SerTaskSpawningPoint& other) const;
};

// One story day. JSON {"di", "ic", "t", "cl", "sp", "d", "pi"}; "d" is true or false, "pi" only when not empty.
class SerTaskDay : public JSONSupport {
public:
    std::int32_t dayId = 0;
    std::optional<std::string> dayIcon;
    // In story order.
    std::vector<SerTaskPtr> tasks;
    // The cloud lock of the set "map" that hides the day until it opens.
    std::optional<std::string> cloudLockId;
    std::vector<SerTaskSpawningPoint> spawningPoints;
    // For development only.
    bool isDebug = false;
    std::vector<MergeItemQuantity> prizeItems;

    JSONObject toJSON() const override;
    void fromJSON(const JSONObject& obj) override;
    // Every field, the tasks compared by value.
    bool operator==(const SerTaskDay& other) const;
};

// A group of custom tasks. JSON {"t": [custom task, ...]}.
class SerTaskCustomDay : public JSONSupport {
public:
    std::vector<SerCustomTaskPtr> tasks;

    JSONObject toJSON() const override;
    void fromJSON(const JSONObject& obj) override;
    bool operator==(const SerTaskCustomDay& other) const;
};

using SerTaskDayPtr = std::shared_ptr<SerTaskDay>;

}  // namespace bw
