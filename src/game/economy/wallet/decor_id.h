#pragma once

#include <cstdint>
#include <string>

#include "core/json/json_object.h"
#include "core/json/json_support.h"

namespace bw {

// A decor variant of a map task: {"taskId": n, "serverId": n, "worldId": text}.
class DecorId : public JSONSupport {
public:
    DecorId() = default;
    DecorId(std::int32_t taskId, std::int32_t serverId, std::string worldId)
        : taskId(taskId), serverId(serverId), worldId(std::move(worldId)) {}

    std::int32_t taskId = 0;
    std::int32_t serverId = 0;
    std::string worldId;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

}  // namespace bw
