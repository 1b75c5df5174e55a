#pragma once

#include <cstdint>
#include <functional>

namespace bw {

class InventoryCell;
class InventoryPopUp;
class MergeGameRunner;

// The inventory lesson's half inside the pop-up. The tutorials install its start at start-up; the pop-up
// calls it on its first slot while the inventory lesson's progress (IInventoryTutorial) is at kPopUpStep, and
// the start checks that the lesson is not finished.
class InventoryPopUpLesson {
public:
    static constexpr std::int32_t kPopUpStep = 3;

    using Start = std::function<void(MergeGameRunner& runner, InventoryCell& firstCell, InventoryPopUp& popUp)>;

    // None uninstalls.
    static void install(Start start);
    // True when the lesson's start was called.
    static bool tryStart(MergeGameRunner& runner, InventoryCell& firstCell, InventoryPopUp& popUp);
};

}  // namespace bw
