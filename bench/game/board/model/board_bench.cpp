#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/board/model/merge_table.h"
#include "game/board/model/player_merge_table.h"
#include "game/content/catalogue/items_list.h"

namespace bw {
namespace {

// A 7 x 9 board with every cell taken by a mix of plain items, timed producers, webbed items and chests,
// plus a few pending and inventory contents: the board a player saves after each move late in the game.
MergeTable fullBoard() {
    const ItemsList& catalogue = ItemsList::Instance();
    const std::vector<std::string> ids = {
        "tool:3",           "toy:2",     "toolbox-creator:4", "paint:1",          "furniture:5",
        "chest-web-toys:0", "xp-item:1", "pastry:0",          "toy-gift-chest:1", "vegetables:2"};
    MergeTable table(7, 9);
    std::size_t next = 0;
    for (MergeCell& cell : table) {
        auto content = std::make_shared<MergeCellContent>(catalogue.getItemBySerializationId(ids[next++ % ids.size()]));
        if (content->item->producedItems) {
            content->remainingItems = 17;
            content->lastItemRespawn = 1'717'000'000'000 + static_cast<std::int64_t>(next);
        }
        if (next % 7 == 0) content->blockingLayers = BlockingLayerType::BlockedVisible;
        cell.content = std::move(content);
    }
    for (int i = 0; i < 3; ++i) {
        table.pendingContent.push_back(std::make_shared<MergeCellContent>(catalogue.getItem("energy", i)));
        table.inventory.push_back(std::make_shared<MergeCellContent>(catalogue.getItem("tool", i)));
    }
    table.inventoryCapacity = 5;
    return table;
}

void BM_CloneFullBoard(benchmark::State& state) {
    const MergeTable board = fullBoard();
    for (auto _ : state) {
        MergeTable copy = board.clone();
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_CloneFullBoard);

void BM_WriteStoredFormOfFullBoard(benchmark::State& state) {
    const MergeTable board = fullBoard();
    for (auto _ : state) {
        JSONObject stored = board.toJSON();
        benchmark::DoNotOptimize(stored);
    }
}
BENCHMARK(BM_WriteStoredFormOfFullBoard);

// What one move costs to save: a clone of the working board, its stored board record and the JSON text.
void BM_SaveAfterMove(benchmark::State& state) {
    const MergeTable board = fullBoard();
    std::size_t bytes = 0;
    for (auto _ : state) {
        PlayerMergeTable saved;
        saved.tableId = "main";
        saved.table = board.clone();
        const std::string text = saved.toJSON().ToString();
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveAfterMove);

void BM_ReadStoredFormOfFullBoard(benchmark::State& state) {
    const JSONObject stored = fullBoard().toJSON();
    for (auto _ : state) {
        MergeTable read = JSONObject::read<MergeTable>(stored);
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_ReadStoredFormOfFullBoard);

}  // namespace
}  // namespace bw
