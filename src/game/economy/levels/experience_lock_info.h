#pragma once

#include <cstdint>
#include <string>

namespace bw {

// One lock of a group: it opens for unlocking from its minimum level.
struct ExperienceLockInfo {
    std::string lockId;
    std::int32_t minExperienceLevel = 0;
};

}  // namespace bw
