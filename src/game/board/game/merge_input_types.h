#pragma once

#include <cstdint>

namespace bw {

// Where a drag ends besides the board: over the inventory button's drop zone.
enum class SpecialDropPoint : std::int32_t { None = 0, Inventory = 1 };

enum class DragState : std::int32_t { None = 0, Click = 1, Drag = 2 };

// What the info panel asks of a selected bubble.
enum class BubbleAction : std::int32_t { PauseTimer = 0, UnlockBubble = 1, ResumeTimer = 2 };

}  // namespace bw
