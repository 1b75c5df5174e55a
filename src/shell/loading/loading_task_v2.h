#pragma once

#include <concepts>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "shell/loading/loading_requirement.h"
#include "shell/loading/loading_task_delegates.h"

namespace bw {

// A callable of one of the body shapes that LoadingTaskV2::create takes.
template <typename Body>
concept LoadingTaskBody = std::is_invocable_v < std::decay_t<Body>
& > || std::is_invocable_v<std::decay_t<Body>&, ILoadingTaskContext&> ||
    std::is_invocable_v<std::decay_t<Body>&, CallbackVoid>;

// Builds every kind of loading task node.
class LoadingTaskV2 {
public:
    // Done in a run whenever none of the run's forked tasks is running.
    static const LoadingRequirement& forkedTasksFinished();

    // A task from its body, chosen by the body's shape: SyncTask, SyncTaskContext, AsyncTask, AsyncTaskContext,
    // RoutineTask, RoutineTaskContext or CallbackBased (the task ends when the body first calls its callback;
    // later calls change nothing).
    template <LoadingTaskBody Body>
    static ILoadingTaskV2Ptr create(std::string taskId, Body&& body);
    // A list holding the tasks with weight 1 each.
    static ILoadingTaskV2Ptr create(std::string taskId, const std::vector<ILoadingTaskV2Ptr>& tasks);
    // A synchronous task whose body calls `callback`.
    static ILoadingTaskV2Ptr createFromCallback(std::string taskId, CallbackVoid callback);
    // "empty": does nothing.
    static ILoadingTaskV2Ptr empty();
    static ILoadingTaskV2Ptr createDelayed(DelayedTask task);
    static ILoadingTaskV2Ptr createDelayed(DelayedTaskSimple task);

    // The task under a Switcher of mode Parallel, which takes effect where it is a child.
    static ILoadingTaskV2Ptr makeParallel(ILoadingTaskV2Ptr task);
    static ILoadingTaskV2Ptr makeParallel(ILoadingTaskV2Ptr taskA, ILoadingTaskV2Ptr taskB);
    // "[InParallel]": each task made parallel, weight 1 each.
    static ILoadingTaskV2Ptr makeParallel(const std::vector<ILoadingTaskV2Ptr>& tasks);
    static ILoadingTaskV2Ptr forkTask(ILoadingTaskV2Ptr task);

    static ILoadingTaskV2Ptr waitFor(const LoadingRequirement& requirement);
    // "[WaitForAll]": the waits in parallel.
    static ILoadingTaskV2Ptr waitFor(const std::vector<LoadingRequirement>& requirements);
    // "[Finish.<name>]": marks the requirement done in its run.
    static ILoadingTaskV2Ptr finish(const LoadingRequirement& requirement);
    // "[FinisAll]": the marks in parallel.
    static ILoadingTaskV2Ptr finish(const std::vector<LoadingRequirement>& requirements);
    // "SkipFrame": waits one frame.
    static ILoadingTaskV2Ptr createSkipFrame();

private:
    static ILoadingTaskV2Ptr createSync(std::string taskId, SyncTask task, SyncTaskContext taskContext);
    static ILoadingTaskV2Ptr createAsync(std::string taskId, AsyncTask task, AsyncTaskContext taskContext);
    static ILoadingTaskV2Ptr createRoutine(std::string taskId, RoutineTask task, RoutineTaskContext taskContext);
    static ILoadingTaskV2Ptr createCallbackBased(std::string taskId, CallbackBased body);
};

template <LoadingTaskBody Body>
ILoadingTaskV2Ptr LoadingTaskV2::create(std::string taskId, Body&& body) {
    using F = std::decay_t<Body>;
    if constexpr (std::is_invocable_v<F&>) {
        using Result = std::invoke_result_t<F&>;
        if constexpr (std::is_void_v<Result>) {
            return createSync(std::move(taskId), SyncTask(std::forward<Body>(body)), nullptr);
        } else if constexpr (std::same_as<Result, async::Task<>>) {
            return createAsync(std::move(taskId), AsyncTask(std::forward<Body>(body)), nullptr);
        } else {
            static_assert(std::same_as<Result, engine::Routine>, "A task body returns nothing, a Task<> or a Routine");
            return createRoutine(std::move(taskId), RoutineTask(std::forward<Body>(body)), nullptr);
        }
    } else if constexpr (std::is_invocable_v<F&, ILoadingTaskContext&>) {
        using Result = std::invoke_result_t<F&, ILoadingTaskContext&>;
        if constexpr (std::is_void_v<Result>) {
            return createSync(std::move(taskId), nullptr, SyncTaskContext(std::forward<Body>(body)));
        } else if constexpr (std::same_as<Result, async::Task<>>) {
            return createAsync(std::move(taskId), nullptr, AsyncTaskContext(std::forward<Body>(body)));
        } else {
            static_assert(std::same_as<Result, engine::Routine>, "A task body returns nothing, a Task<> or a Routine");
            return createRoutine(std::move(taskId), nullptr, RoutineTaskContext(std::forward<Body>(body)));
        }
    } else {
        static_assert(std::is_invocable_r_v<void, F&, CallbackVoid>, "Not a loading task body");
        return createCallbackBased(std::move(taskId), CallbackBased(std::forward<Body>(body)));
    }
}

}  // namespace bw
