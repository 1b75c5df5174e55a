#pragma once

#include "config/backend_config.h"

#include <cstdint>

namespace bw {

// The attempts of one call and the time-out of each.
struct BackendRequestConfig {
    std::int32_t timeoutSeconds = 12;
    std::int32_t retries = 1;
};

}  // namespace bw
