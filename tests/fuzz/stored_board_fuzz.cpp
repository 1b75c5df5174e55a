// Any text as a stored board of the player record, read against the game's item catalogue: reading never
// fails, the grid stays within its bound and is complete, and the board writes itself back to a text that
// reads to the same board.
#include "game/board/model/player_merge_table.h"
#include "game/board/tables/stored_board_json.h"
#include "game/content/catalogue/items_list.h"
#include "platform/engine/log.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    bw::engine::Log::setStderrEnabled(false);
    bw::ItemsList::Instance();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace bw;
    const JSONObject stored(std::string_view(reinterpret_cast<const char*>(data), size));
    (void)StoredBoardJson::tableId(stored);
    (void)StoredBoardJson::withPendingContent(stored, StoredBoardJson::pendingContent(stored));

    const PlayerMergeTable board = JSONObject::read<PlayerMergeTable>(stored);
    const MergeTable& table = board.table;
    check(table.width() >= 0 && table.height() >= 0 && table.width() <= MergeTable::kMaxSide &&
              table.height() <= MergeTable::kMaxSide,
          "a side beyond the bound");
    check(table.cells().size() >= static_cast<std::size_t>(table.width()) * static_cast<std::size_t>(table.height()),
          "an incomplete grid");
    for (std::int32_t x = 0; x < table.width(); ++x) {
        for (std::int32_t y = 0; y < table.height(); ++y) check(table.getCell(x, y) != nullptr, "a missing cell");
    }

    const std::string written = board.toJSON().ToString();
    const PlayerMergeTable again = JSONObject::read<PlayerMergeTable>(JSONObject(written));
    check(again.toJSON().ToString() == written, "a written board does not read back the same");
    MergeTable copy = table.clone();
    copy.propagateTime(1000);
    return 0;
}
