/*
 * Keeps one scene object alive across scene loads as the address for native replies, and offers a
 * loading task that creates it before the callback registry attaches to it.
 */
#include "services/native/plinth_sdk.h"

#include "platform/engine/log.h"
#include "services/native/sdk_callbacks.h"
#include "shell/loading/legacy/loading_task_list.h"
#include "shell/loading/legacy/loading_task_simple.h"
#include "shell/loading/loading_tasks_extensions.h"

namespace bw {

void PlinthSdk::init() {
    if (hostObject_) return;
    engine::GameObject* object = engine::GameObject::create(std::string(HOST_OBJECT_NAME));
    object->dontDestroyOnLoad();
    hostObject_ = object;
}

void PlinthSdk::ensureInit() {
    if (isInit()) return;
    engine::Log::error("Ensure you performed PlinthSdk::loadingTask");
    init();
}

engine::GameObject& PlinthSdk::getHostObject() {
    ensureInit();
    return *hostObject_;
}

LoadingTaskPtr PlinthSdk::getLoadingTask(SdkCallbacks& callbacks) {
    // The order matters: callbacks.init() asks for the host object, and running it first would log
    // the ensureInit error. The lambdas hold this and a reference, so both objects must outlive
    // the task.
    return LoadingTaskList::createFromList({LoadingTaskSimple::createSync([this] { init(); }),
                                            LoadingTaskSimple::createSync([&callbacks] { callbacks.init(); })});
}

ILoadingTaskV2Ptr PlinthSdk::getLoadingTaskV2(SdkCallbacks& callbacks) {
    return LoadingTasksExtensions::toV2(getLoadingTask(callbacks), std::string(HOST_OBJECT_NAME));
}

}  // namespace bw
