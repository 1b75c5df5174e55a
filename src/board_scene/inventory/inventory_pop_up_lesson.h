#pragma once

#include <cstdint>
#include <functional>

namespace bw {

class InventoryCell;
class InventoryPopUp;
class MergeGameRunner;

// The inventory lesson's half inside the pop-up. The tutorials install its start and its close handler at
// start-up; the pop-up calls the start on its first slot while the inventory lesson's progress
// (IInventoryTutorial) is at kPopUpStep, and the start checks that the lesson is not finished. The close
// handler hears every close of the pop-up over a running board.
class InventoryPopUpLesson {
public:
    static constexpr std::int32_t kPopUpStep = 3;

    using Start = std::function<void(MergeGameRunner& runner, InventoryCell& firstCell, InventoryPopUp& popUp)>;
    using Closed = std::function<void()>;

    // None uninstalls.
    static void install(Start start, Closed closed = nullptr);
    // True when the lesson's start was called.
    static bool tryStart(MergeGameRunner& runner, InventoryCell& firstCell, InventoryPopUp& popUp);
    static void popUpClosed();
};

}  // namespace bw
