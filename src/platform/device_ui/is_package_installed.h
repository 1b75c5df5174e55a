#pragma once

#include <cstdint>

namespace bw::devices {

// The phone's package and task services, as far as a desktop has them.
class IsPackageInstalled {
public:
    // The home behaviour: minimises the window that has the keyboard focus; without one (headless) it only logs.
    static void moveGameToBackground();
    // How many times the game was sent to the background in this run.
    static std::int32_t movedToBackgroundCount();
};

}  // namespace bw::devices
