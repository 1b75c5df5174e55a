#pragma once

#include <cstdint>

#include "core/json/json_object.h"

namespace bw {

// The version of the gift format the client applies.
struct BenefitProcessorVersions {
    static constexpr std::int32_t Current = 1;

    // Writes "giftVersion" into the parameters of an action that carries a gift for the server to apply.
    static void appendGiftVersion(JSONObject& obj) { obj.set("giftVersion", Current); }
};

}  // namespace bw
