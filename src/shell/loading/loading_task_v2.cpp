/*
 * Builds the nodes of a loading tree from plain functions, callbacks, coroutines and other nodes.
 * Nothing is executed here: each factory returns a node whose body runs when a runner reaches it.
 * Groups are task lists of equal weights, and concurrency comes from wrapping the children in
 * another mode, which the runner reads from each child.
 */
#include "shell/loading/loading_task_v2.h"

#include "core/callbacks/awaitable_callback.h"
#include "platform/async/scheduler.h"
#include "shell/loading/async_loading_task_v2.h"
#include "shell/loading/change_loading_task_mode.h"
#include "shell/loading/delayed_loading_task_v2.h"
#include "shell/loading/loading_task_list_v2.h"
#include "shell/loading/loading_task_requirement_task.h"
#include "shell/loading/routine_loading_task_v2.h"
#include "shell/loading/sync_loading_task_v2.h"

namespace bw {

namespace {

// Equal weights give each child the same share once the list executes: four tasks get 0.25 each.
std::shared_ptr<LoadingTaskListV2> listOfWeightOne(std::string taskId, const std::vector<ILoadingTaskV2Ptr>& tasks) {
    auto list = std::make_shared<LoadingTaskListV2>(std::move(taskId));
    list->addTasks(tasks);
    return list;
}

// Canceled when the engine shuts down first: a body that has not called back by then never will.
async::Task<> awaitCallback(CallbackBased body) {
    // The callback's integer carries no meaning; it only completes the wait. The body is a
    // by-value parameter, so the coroutine frame keeps it and its captures alive until the
    // callback arrives.
    AwaitableCallback<int> called(async::Scheduler::require().shutdownToken());
    body([fire = called.callback()] { fire(1); });
    co_await called.Async();
}

async::Task<> skipOneFrame() {
    co_await async::nextFrame();
}

}  // namespace

// A single static object, because identity is the GUID: the runner and the tasks that wait must
// compare the same one. Sharing it between runs is harmless, as each run keeps its own set of
// finished ids.
const LoadingRequirement& LoadingTaskV2::forkedTasksFinished() {
    static const LoadingRequirement requirement("LoadingTasks.forkedTasks");
    return requirement;
}

ILoadingTaskV2Ptr LoadingTaskV2::createSync(std::string taskId, SyncTask task, SyncTaskContext taskContext) {
    return std::make_shared<SyncLoadingTaskV2>(std::move(taskId), std::move(task), std::move(taskContext));
}

ILoadingTaskV2Ptr LoadingTaskV2::createAsync(std::string taskId, AsyncTask task, AsyncTaskContext taskContext) {
    return std::make_shared<AsyncLoadingTaskV2>(std::move(taskId), std::move(task), std::move(taskContext));
}

ILoadingTaskV2Ptr LoadingTaskV2::createRoutine(std::string taskId, RoutineTask task, RoutineTaskContext taskContext) {
    return std::make_shared<RoutineLoadingTaskV2>(std::move(taskId), std::move(task), std::move(taskContext));
}

ILoadingTaskV2Ptr LoadingTaskV2::createCallbackBased(std::string taskId, CallbackBased body) {
    // The body is copied into a new coroutine on each execution, so the wait does not depend on
    // the lambda's own lifetime.
    return createAsync(
        std::move(taskId), [body = std::move(body)] { return awaitCallback(body); }, nullptr);
}

ILoadingTaskV2Ptr LoadingTaskV2::create(std::string taskId, const std::vector<ILoadingTaskV2Ptr>& tasks) {
    return listOfWeightOne(std::move(taskId), tasks);
}

ILoadingTaskV2Ptr LoadingTaskV2::createFromCallback(std::string taskId, CallbackVoid callback) {
    return createSync(std::move(taskId), std::move(callback), nullptr);
}

ILoadingTaskV2Ptr LoadingTaskV2::empty() {
    // A body that does nothing, for places that need a node but have no work.
    return createSync(
        "empty", [] {}, nullptr);
}

ILoadingTaskV2Ptr LoadingTaskV2::createDelayed(DelayedTask task) {
    return std::make_shared<DelayedLoadingTaskV2>(std::move(task));
}

ILoadingTaskV2Ptr LoadingTaskV2::createDelayed(DelayedTaskSimple task) {
    // Adapts a factory that needs no context to the general form by ignoring the argument.
    return createDelayed(DelayedTask([task = std::move(task)](ILoadingTaskContext&) { return task(); }));
}

ILoadingTaskV2Ptr LoadingTaskV2::makeParallel(ILoadingTaskV2Ptr task) {
    return std::make_shared<ChangeLoadingTaskMode::Switcher>(std::move(task), LoadingTaskExecutionMode::Parallel);
}

ILoadingTaskV2Ptr LoadingTaskV2::makeParallel(ILoadingTaskV2Ptr taskA, ILoadingTaskV2Ptr taskB) {
    return makeParallel(std::vector<ILoadingTaskV2Ptr>{std::move(taskA), std::move(taskB)});
}

// Only the children become parallel. The list around them stays sequential, so the step after the
// group starts once the last child has ended.
ILoadingTaskV2Ptr LoadingTaskV2::makeParallel(const std::vector<ILoadingTaskV2Ptr>& tasks) {
    std::vector<ILoadingTaskV2Ptr> parallel;
    parallel.reserve(tasks.size());
    for (const ILoadingTaskV2Ptr& task : tasks) parallel.push_back(makeParallel(task));
    return listOfWeightOne("[InParallel]", parallel);
}

ILoadingTaskV2Ptr LoadingTaskV2::forkTask(ILoadingTaskV2Ptr task) {
    return std::make_shared<ChangeLoadingTaskMode>(std::move(task), LoadingTaskExecutionMode::Fork);
}

ILoadingTaskV2Ptr LoadingTaskV2::waitFor(const LoadingRequirement& requirement) {
    return std::make_shared<LoadingTaskRequirementTask>(requirement);
}

// The waits run side by side and the list ends with the slowest. An empty vector gives a list
// without children, which ends at once.
ILoadingTaskV2Ptr LoadingTaskV2::waitFor(const std::vector<LoadingRequirement>& requirements) {
    std::vector<ILoadingTaskV2Ptr> waits;
    waits.reserve(requirements.size());
    for (const LoadingRequirement& requirement : requirements) waits.push_back(makeParallel(waitFor(requirement)));
    return listOfWeightOne("[WaitForAll]", waits);
}

ILoadingTaskV2Ptr LoadingTaskV2::finish(const LoadingRequirement& requirement) {
    // The requirement is captured by value; a copy keeps the GUID, so the mark matches the waits
    // made from the same requirement. It is set in the run that executes this node and in no
    // other.
    return createSync("[Finish." + requirement.name() + "]", nullptr,
                      [requirement](ILoadingTaskContext& context) { context.markAsDone(requirement); });
}

ILoadingTaskV2Ptr LoadingTaskV2::finish(const std::vector<LoadingRequirement>& requirements) {
    std::vector<ILoadingTaskV2Ptr> marks;
    marks.reserve(requirements.size());
    for (const LoadingRequirement& requirement : requirements) marks.push_back(makeParallel(finish(requirement)));
    return listOfWeightOne("[FinisAll]", marks);
}

ILoadingTaskV2Ptr LoadingTaskV2::createSkipFrame() {
    // Gives the rest of the current frame back to the engine before the next sequential step
    // starts, whether or not the loading budget is spent.
    return createAsync("SkipFrame", skipOneFrame, nullptr);
}

}  // namespace bw
