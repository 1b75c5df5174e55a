#pragma once

#include <cstdint>
#include <vector>

#include "game/board/model/merge_item_quantity.h"

namespace bw {

// One active board task of the main world, as the missing-item rules read it.
struct MainWorldBoardTask {
    // A task of the main story line (not a daily task).
    bool isMainTask = false;
    std::vector<MergeItemQuantity> mergeItems;
};

// The main world's task progress as the discovery manager reads it. The task model installs its view at
// start-up; until then no map task is done and no board task is active.
class IMainWorldTasks {
public:
    virtual ~IMainWorldTasks() = default;
    virtual std::int32_t doneTasks() const = 0;
    virtual std::vector<MainWorldBoardTask> activeLevelTasks() const = 0;
};

class MainWorldTasks {
public:
    static const IMainWorldTasks& current();
    // Not owned. nullptr uninstalls.
    static void install(const IMainWorldTasks* tasks);
    // False while current() answers with the stand-in.
    static bool isInstalled();
};

}  // namespace bw
