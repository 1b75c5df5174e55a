#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "core/runtime/manager.h"
#include "platform/async/task.h"
#include "platform/engine/routine.h"
#include "shell/loading/i_loading_task_v2.h"
#include "shell/loading/loading_task_v2.h"

namespace bw {

// The steps of the managers' start-up list that the subsystems above the shell provide, by step id, each in
// its manager's entry (ManagerTable). The list builds every step when the list itself is built. A step that
// fails is logged and the list goes on with the next one.
class ManagerSteps {
public:
    using Factory = std::function<ILoadingTaskV2Ptr()>;

    // The step that runs T's init when its turn comes: a synchronous call for a Manager, the routine to its end
    // for an AsyncManager, the awaited task for a TrueAsyncManager. T's instance is fetched when the step is
    // built, so a manager dropped by a re-login is made again before the log-in runs.
    template <class T>
    static Factory initStep(std::string stepId);

    // The provided step, built now; a step no entry provides is logged and built as a task that does nothing.
    static ILoadingTaskV2Ptr build(const std::string& stepId);
};

template <class T>
ManagerSteps::Factory ManagerSteps::initStep(std::string stepId) {
    return [stepId] {
        const std::shared_ptr<T> manager = T::sharedInstance();
        if constexpr (std::is_base_of_v<IAsyncManager, T> || std::is_base_of_v<ITrueAsyncManager, T>) {
            return LoadingTaskV2::create(stepId, [manager] { return manager->init(); });
        } else {
            static_assert(std::is_base_of_v<IManager, T>, "A manager derives from one of the manager bases");
            return LoadingTaskV2::create(stepId, [manager] { manager->init(); });
        }
    };
}

}  // namespace bw
