#pragma once

#include <cstdint>

#include "core/json/json_support.h"
#include "core/time/backend_time.h"

namespace bw {

// One cycle of the five-video ladder: the videos completed in it, its start and the last finish.
class PlayerMultipleRewarded : public JSONSupport {
public:
    std::int32_t count = 0;
    BackendTime lastFinish;
    BackendTime startTime;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

}  // namespace bw
