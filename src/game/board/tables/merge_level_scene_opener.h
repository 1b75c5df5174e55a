#pragma once

#include <functional>
#include <memory>

#include "game/board/tables/i_merge_table_controller.h"

namespace bw {

// What the board scene opens with.
struct MergeLevelSceneParams {
    MergeTableControllerPtr mergeTableController;
    std::shared_ptr<ITaskController> taskController;
    // None for a board outside a live event.
    std::shared_ptr<IMergeGameEvent> gameEvent;
};

// How a board controller opens the board scene; the board scene installs the opening at start-up.
class MergeLevelSceneOpener {
public:
    using Open = std::function<void(const MergeLevelSceneParams&)>;

    static void install(Open open);
    // Logs an error and opens nothing while no opening is installed.
    static void openScene(const MergeLevelSceneParams& params);
};

}  // namespace bw
