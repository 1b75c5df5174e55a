/*
 * Holds the names and sounds that the board's drawing code shares. registerBoardTemplates
 * registers builders under these names, and renderers later place objects by reading the same
 * fields, so a name must not change between the two steps.
 */
#pragma once

#include <string>

#include "platform/audio/audio_clip.h"
#include "shell/sound/game_sounds.h"

namespace bw {

// The board view's object templates (names registered with the engine's templates), the selected-cell
// sprite and the board's sounds.
struct BasicAnimationAssets {
    std::string contentWidgetTemplate = "BoardContentWidgetTemplate";
    std::string simpleItemTemplate = "SimpleItemTemplate";
    std::string tableSpriteTemplate = "TableSpriteTemplate";
    std::string energyOverlayTemplate = "EnergyOverlayTemplate";
    std::string taskItemOverlayTemplate = "TaskItemOverlayTemplate";
    std::string timeConstraintTemplate = "TimeConstraintTemplate";
    std::string closedChestWidgetTemplate = "ClosedChestWidgetTemplate";
    std::string bubbleTemplate = "BubbleTemplate";
    std::string blockedWebTemplate = "BlockedWebTemplate";
    std::string cloudTemplate = "CloudTemplate";
    // Has no name of its own until registerBoardTemplates fills it in.
    std::string selectedCellSprite;

    // These defaults run for each new instance that doesn't supply its own clips, so constructing
    // the struct already calls into game_sounds.
    audio::AudioClipPtr soundMerge = game_sounds::clip(game_sounds::kMerge);
    audio::AudioClipPtr soundCreateMergeObject = game_sounds::clip(game_sounds::kCreateMergeObject);
    audio::AudioClipPtr soundCreatorReady = game_sounds::clip(game_sounds::kCreatorReady);
    audio::AudioClipPtr soundBlockedMerge = game_sounds::clip(game_sounds::kBlockedMerge);
    audio::AudioClipPtr soundSwapBlockedMerge = game_sounds::clip(game_sounds::kSwapBlockedMerge);
};

}  // namespace bw
