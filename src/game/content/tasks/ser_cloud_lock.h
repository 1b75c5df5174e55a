#pragma once

#include <cstdint>
#include <string>

#include "core/json/json_object.h"
#include "core/json/json_support.h"

namespace bw {

// A cloud lock of the town map. JSON {"lockId", "minLevel"}.
class SerCloudLock : public JSONSupport {
public:
    std::string lockId;
    std::int32_t minLevel = 0;

    JSONObject toJSON() const override;
    void fromJSON(const JSONObject& obj) override;
    bool operator==(const SerCloudLock& other) const { return lockId == other.lockId && minLevel == other.minLevel; }
};

}  // namespace bw
