#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "core/time/backend_time.h"

namespace bw {

// One progressive price's state: {"currentStep", "lastUsageTime" (server milliseconds, 0 until the first
// purchase), "progressiveId"}.
class ProgressivePrices : public JSONSupport {
public:
    ProgressivePrices() = default;
    ProgressivePrices(std::string progressiveId, std::int32_t currentStep, BackendTime lastUsageTime)
        : progressiveId(std::move(progressiveId)), currentStep(currentStep), lastUsageTime(lastUsageTime) {}

    std::string progressiveId;
    std::int32_t currentStep = 0;
    BackendTime lastUsageTime;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
    bool operator==(const ProgressivePrices& other) const {
        return progressiveId == other.progressiveId && currentStep == other.currentStep &&
               lastUsageTime == other.lastUsageTime;
    }
};

// The core data's "playerProgressivePrice": {"progressivePrices": [...]}.
class PlayerProgressivePrices : public JSONSupport {
public:
    std::vector<ProgressivePrices> progressivePrices;

    // The first entry of that id, or none.
    std::optional<ProgressivePrices> getProgressivePrice(std::string_view progressiveId) const;
    // Every entry of the entry's id is replaced by it; without one it is appended.
    void createNewOrUpdate(const ProgressivePrices& entry);

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

}  // namespace bw
