#pragma once

#include <cstdint>
#include <vector>

#include "core/json/json_object.h"
#include "core/json/json_support.h"

namespace bw {

// The player's record of one map task: the state or decor chosen and the decor variants bought.
// JSON {"taskId", "serverId", "boughtDecors"}; a missing "boughtDecors" is an empty list.
class CompletedTask : public JSONSupport {
public:
    static constexpr std::int32_t ServerId_Done = 10;
    static constexpr std::int32_t ServerId_FirstFreeDecor = 11;
    static constexpr std::int32_t ServerId_LastFreeDecor = 13;

    CompletedTask() = default;
    explicit CompletedTask(std::int32_t taskId, std::int32_t serverId = 0) : taskId(taskId), serverId(serverId) {}

    // The map task's editor id.
    std::int32_t taskId = 0;
    // 0 while nothing is chosen.
    std::int32_t serverId = 0;
    std::vector<std::int32_t> boughtDecors;

    bool isDone() const { return serverId >= ServerId_Done; }
    // Appends the id unless it is listed already.
    void markAsBought(std::int32_t decorId);
    bool isBought(std::int32_t decorId) const;
    const std::vector<std::int32_t>& getBoughtDecor() const { return boughtDecors; }

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
    bool operator==(const CompletedTask& other) const {
        return taskId == other.taskId && serverId == other.serverId && boughtDecors == other.boughtDecors;
    }
};

}  // namespace bw
