/*
 * Copies a hint's first point to hintA and its second to hintB.
 */
#include "game/board/game/merge_game_state.h"

namespace bw {

void MergeGameState::setHint(const std::optional<HintPair>& hint) {
    hintA = hint ? std::optional<Point>(hint->first) : std::nullopt;
    hintB = hint ? std::optional<Point>(hint->second) : std::nullopt;
}

}  // namespace bw
