#pragma once

#include <cstdint>
#include <optional>

#include "core/utils/point.h"
#include "game/board/game/merge_hint_builder.h"

namespace bw {

// What the last board status pass found. Replaced at every pass: keep no reference to an older one.
class MergeGameState {
public:
    // A locked chest counting down; the inventory point when that chest lies in the inventory.
    std::optional<Point> chestBeingOpened;
    std::optional<Point> hintA;
    std::optional<Point> hintB;
    // The last cell, in board order, whose item produces on a tap.
    std::optional<Point> generatorPoint;
    bool hasPendingContent = false;
    // Empty cells counted by the last per-frame pass.
    std::int32_t freeCells = 0;
    std::optional<MergeHintBuilder> hintBuilder;

    // Sets both points, or clears both.
    void setHint(const std::optional<HintPair>& hint);
};

}  // namespace bw
