#pragma once

#include <cstdint>

namespace bw {

// The inventory tutorial's progress as the inventory sees it; the tutorials install it at start-up.
class IInventoryTutorial {
public:
    // The steps of the tutorial's progress.
    static constexpr std::int32_t kNotStarted = 0;
    static constexpr std::int32_t kWaitingForFirstItem = 2;

    virtual ~IInventoryTutorial() = default;
    virtual std::int32_t progressId() const = 0;
    virtual void markAsFinished() = 0;
};

class InventoryTutorial {
public:
    // None while no tutorial is installed; the inventory then has no tutorial to finish.
    static IInventoryTutorial* current();
    // Not owned. nullptr uninstalls.
    static void install(IInventoryTutorial* tutorial);
};

}  // namespace bw
