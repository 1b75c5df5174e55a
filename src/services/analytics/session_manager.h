#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/preferences.h"

namespace bw {

// The device's launch number: the stored count of starts, raised once per process start.
class SessionManager {
public:
    static constexpr std::string_view kLaunchKey = "launch_id";

    // The start-up step "SessionManager.init"; later calls in the same process count nothing.
    static void init() {
        if (launch() == 0) launch() = countLaunch(engine::Preferences::current());
    }
    // 0 before `init`; the first start on a device is launch 1.
    static std::int32_t getLaunchOnTheDevice() { return launch(); }

    // Raises the stored count by one and answers it.
    static std::int32_t countLaunch(engine::Preferences& preferences) {
        const std::int32_t number = preferences.getInt(kLaunchKey, 0) + 1;
        preferences.setInt(kLaunchKey, number);
        return number;
    }

private:
    static std::int32_t& launch() {
        // Per-run state: the launch number of this run, read once from the preferences.
        static std::int32_t number = 0;
        return number;
    }
};

}  // namespace bw
