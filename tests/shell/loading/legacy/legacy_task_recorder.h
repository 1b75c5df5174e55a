#pragma once

#include <cstdint>
#include <vector>

#include "core/callbacks/callback_types.h"

namespace bw::test {

// Collects what a legacy task reports through the callbacks it is started with.
struct LegacyTaskRecorder {
    CallbackPercents percents() {
        return [this](std::int32_t value) { reports.push_back(value); };
    }
    CallbackVoid done() {
        return [this] { ++completions; };
    }

    std::vector<std::int32_t> reports;
    int completions = 0;
};

}  // namespace bw::test
