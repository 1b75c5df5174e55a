#pragma once

#include <cstdint>
#include <vector>

#include "core/json/json_object.h"
#include "core/json/json_support.h"

namespace bw {

// The claim state of every stage's two rewards, index = stage: -1 not available, 0 ready to take, 1 taken.
// Both lists are always written; a missing list reads as empty.
class BattlePassStateContainer : public JSONSupport {
public:
    static constexpr const char* kRoyaleKey = "battlePassButtonStatePassRoyale";
    static constexpr const char* kFreeKey = "battlePassButtonStatePassFree";

    std::vector<std::int32_t> battlePassButtonStatePassRoyale;
    std::vector<std::int32_t> battlePassButtonStatePassFree;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

}  // namespace bw
