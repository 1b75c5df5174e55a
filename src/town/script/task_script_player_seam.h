#pragma once

#include "town/map/seams/task_script_player.h"

namespace bw {

// The seam's player for the process: the enabled town script player of the moment, if any.
class CurrentTaskScriptPlayer final : public ITaskScriptPlayer {
public:
    // Without a player the request ends at once.
    void showChangeVariationForTask(const SerTaskPtr& task, CallbackVoid finalCallback) override;
    bool isTaskRunning() const override;
};

}  // namespace bw
