#include "game/content/board_tasks/board_tasks_controller.h"
#include "game/content/board_tasks/tasks_list.h"
#include "game/content/catalogue/items_list.h"
#include "record/player/merge_player.h"

#include <benchmark/benchmark.h>

namespace bw {
namespace {

// One publication of the merge part whose progress holds a state for every chain of the package "main": the
// controller re-reads its progress and rebuilds the chain caches and the active tasks, as after every pending
// action of any part of the game.
void BM_RebuildOnPublicationWith34ChainStates(benchmark::State& state) {
    ItemsList::Instance();
    const TasksPackagePtr package = TasksList::getPackage();
    PlayerBoardTasks progress("main");
    for (const TasksChainPtr& chain : package->chains())
        progress.chainStates.emplace_back(chain->chainId, static_cast<std::int32_t>(chain->tasks.size()) / 2);
    MergePlayer record;
    PlayerBoardTasks::writeToRecord(record, progress);
    BoardTasksController controller(package);
    for (auto _ : state) {
        controller.onPlayerUpdated(record);
        benchmark::DoNotOptimize(controller.activeBoardTasks().value().data());
    }
}
BENCHMARK(BM_RebuildOnPublicationWith34ChainStates);

}  // namespace
}  // namespace bw
