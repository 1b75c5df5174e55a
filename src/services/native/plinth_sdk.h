#pragma once

#include <string_view>

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "shell/loading/i_loading_task_v2.h"
#include "shell/loading/legacy/loading_task.h"

namespace bw {

class SdkCallbacks;

// The persistent scene object "PlinthSdk" to which native code addresses its replies, and its start-up task.
// Main thread only.
class PlinthSdk {
public:
    static constexpr std::string_view HOST_OBJECT_NAME = "PlinthSdk";

    // Creates the host object once (again after the engine has destroyed it).
    void init();
    // Logs "Ensure you performed PlinthSdk::loadingTask" and runs init when it has not run.
    void ensureInit();
    bool isInit() const { return bool(hostObject_); }
    engine::GameObject& getHostObject();

    // Two synchronous steps, init then the registry's init, half of the progress each.
    LoadingTaskPtr getLoadingTask(SdkCallbacks& callbacks);
    // The same as the task "PlinthSdk" of the task tree.
    ILoadingTaskV2Ptr getLoadingTaskV2(SdkCallbacks& callbacks);

private:
    engine::Ref<engine::GameObject> hostObject_;
};

}  // namespace bw
