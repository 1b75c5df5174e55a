/*
 * Loads the ordinary and the holiday story as a start-up step and publishes them to the task
 * model. The step is registered by name; running it creates the holder, whose first use also
 * installs it as the world story data. The two reads run in parallel and share one routine, but
 * each fills its own field, so a failure of one leaves the other untouched.
 */
#include "map/world_holder.h"

#include <memory>
#include <optional>

#include "core/resources/json_resource.h"
#include "platform/async/fire_and_forget.h"
#include "platform/engine/log.h"
#include "shell/entry/start_up_services.h"
#include "shell/loading/loading_task_v2.h"

namespace bw {

WorldHolder& WorldHolder::Instance() {
    static WorldHolder holder;
    // The initialiser of a static local runs once, so later calls do not install the holder again.
    static const bool installed = (WorldStoryData::install(&holder), true);
    (void)installed;
    return holder;
}

void WorldHolder::installStartUpStep() {
    StartUpServices::current().steps["WorldHolder.getLoadingTask"] = &WorldHolder::getLoadingTask;
}

ILoadingTaskV2Ptr WorldHolder::getLoadingTask() {
    return LoadingTaskV2::createDelayed(DelayedTaskSimple([] { return Instance().loadProductionWorldAsync(); }));
}

ILoadingTaskV2Ptr WorldHolder::loadProductionWorldAsync() {
    const std::vector<ILoadingTaskV2Ptr> reads{
        LoadingTaskV2::create("Tasks",
                              [this](ILoadingTaskContext& context) { return readOrdinaryTasksFromFileAsync(context); }),
        LoadingTaskV2::create("Holiday",
                              [this](ILoadingTaskContext& context) { return readHolidayTasksFromFileAsync(context); }),
    };
    return LoadingTaskV2::create("WorldHolder", std::vector<ILoadingTaskV2Ptr>{LoadingTaskV2::makeParallel(reads)});
}

async::Task<> WorldHolder::readOrdinaryTasksFromFileAsync(ILoadingTaskContext& context) {
    return readTasksFromFileAsync("tasks", "tasks_test", DecorType::Ordinary, context);
}

async::Task<> WorldHolder::readHolidayTasksFromFileAsync(ILoadingTaskContext& context) {
    return readTasksFromFileAsync("holidayTasks", "holidayTasks_test", DecorType::Holiday, context);
}

async::Task<> WorldHolder::readTasksFromFileAsync(std::string fileName, std::string debugFileName, DecorType type,
                                                  ILoadingTaskContext& context) {
    const std::string name = isDebug_ ? debugFileName : fileName;
    // Progress arrives in percent and is passed on as a share: 50 becomes 0.5. The context is held
    // by reference and must outlive the read.
    CallbackPercents percents = [&context](std::int32_t done) { context.setProgress(static_cast<float>(done) / 100); };
    std::optional<SerAllTasks> read;
    // A failure ends here: it is logged, `read` stays empty and the task completes normally, so
    // the exception does not reach the loading list.
    try {
        auto reading = JsonResource::readResourceFromFileMultiThreaded<SerAllTasks>(name, percents);
        read = co_await reading;
    } catch (...) {
        engine::Log::error("[WorldHolder] The story \"" + name +
                           "\" cannot be read: " + async::describeException(std::current_exception()));
    }
    if (!read) co_return;
    auto story = std::make_shared<const SerAllTasks>(std::move(*read));
    (type == DecorType::Ordinary ? tasks_ : holidayTasks_) = std::move(story);
}

// Drops only the holder's own references; a story someone still holds through tasks() or
// holidayTasks() lives on.
void WorldHolder::reset() {
    tasks_ = nullptr;
    holidayTasks_ = nullptr;
}

}  // namespace bw
