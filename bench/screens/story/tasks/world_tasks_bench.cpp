#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <string>

#include "core/subjects/manual_subject_context.h"
#include "record/player/player.h"
#include "screens/story/tasks/world_task_controller.h"

namespace bw {
namespace {

constexpr int kDays = 200;
constexpr int kTasksPerDay = 10;

// 200 days of 10 tasks, each task after the one before it.
SerAllTasksPtr longStory() {
    std::string days;
    for (int day = 0; day < kDays; ++day) {
        std::string tasks;
        for (int i = 0; i < kTasksPerDay; ++i) {
            const int id = day * kTasksPerDay + i + 1;
            tasks += fmt::format(R"({}{{"ti": {}, "t": "Task {}", "rc": 100, "pe": 5{}}})", i ? "," : "", id, id,
                                 id > 1 ? fmt::format(R"(, "d": [{}])", id - 1) : "");
        }
        days += fmt::format(R"({}{{"di": {}, "t": [{}]}})", day ? "," : "", day + 1, tasks);
    }
    return std::make_shared<const SerAllTasks>(
        JSONObject::read<SerAllTasks>(JSONObject(std::optional<std::string_view>("{\"d\": [" + days + "]}"))));
}

// A record whose world "main" holds the first `done` tasks as done.
Player playerWithDoneTasks(int done) {
    PlayerAllWorlds worlds;
    std::vector<CompletedTask> tasks;
    for (int id = 1; id <= done; ++id) tasks.emplace_back(id, 10 + id % 4);
    worlds.getOrCreateWorld("main").setCompletedTask(std::move(tasks));
    Player player;
    player.worlds = std::make_shared<RawJsonRecord>(worlds.toJSON());
    return player;
}

// One published record with 1,000 records of which one more is done than before: the done tasks are
// refreshed and the day scan, the active tasks and the required items are rebuilt.
void BM_PlayerPublicationRebuildsTheWorld(benchmark::State& state) {
    ManualSubjectContext context;
    WorldTaskController controller("main", context, nullptr, longStory(), {});
    const Player before = playerWithDoneTasks(999);
    const Player after = playerWithDoneTasks(1000);
    bool flip = false;
    for (auto _ : state) {
        controller.onPlayerUpdated((flip = !flip) ? after : before);
        benchmark::DoNotOptimize(controller.activeMapTasks().value());
    }
    context.unsubscribeAll();
}
BENCHMARK(BM_PlayerPublicationRebuildsTheWorld)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bw
