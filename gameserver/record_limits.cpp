/*
 * Tests a record against two inclusive limits, printed size first and then each board's waiting
 * items, and returns the first breach as text.
 */
#include "gameserver/record_limits.h"

#include "game/board/tables/stored_board_json.h"
#include "record/player/merge_player.h"

#include <fmt/format.h>

namespace bw::gameserver {

std::optional<std::string> recordLimitBreach(const Player& player, std::size_t printedBytes) {
    if (printedBytes > kMaxRecordBytes)
        return fmt::format("the record would grow to {} bytes (at most {})", printedBytes, kMaxRecordBytes);
    if (!player.mergeData) return std::nullopt;
    for (const auto& board : player.mergeData->mergeTables) {
        // Boards are counted separately: two boards with 600 waiting items each pass, one with
        // 1001 does not.
        const int waiting = StoredBoardJson::pendingContent(board.json()).Count();
        if (waiting > kMaxPendingContent)
            return fmt::format("a board would hold {} waiting items (at most {})", waiting, kMaxPendingContent);
    }
    return std::nullopt;
}

}  // namespace bw::gameserver
