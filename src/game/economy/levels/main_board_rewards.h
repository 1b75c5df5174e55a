#pragma once

#include <vector>

#include "game/board/model/merge_item_quantity.h"

namespace bw {

// The main board as the economy hands it items: they join the board's pending content, in front of the
// items already waiting or after them. The board controller installs itself at start-up.
class IMainBoardRewards {
public:
    virtual ~IMainBoardRewards() = default;
    virtual void addItemsToTable(const std::vector<MergeItemQuantity>& newItems, bool addToFront) = 0;
};

class MainBoardRewards {
public:
    // None until the board controller is installed.
    static IMainBoardRewards* current();
    // Not owned. nullptr uninstalls.
    static void install(IMainBoardRewards* board);
};

}  // namespace bw
