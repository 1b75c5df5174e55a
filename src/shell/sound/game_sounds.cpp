/*
 * Pairs clip names with what plays them in a compile-time table, which all() hands out and clip()
 * does not consult, so a name without a row still reaches the audio layer.
 */
#include "shell/sound/game_sounds.h"

#include <array>
#include <string>

namespace bw::game_sounds {

namespace {

// The rows repeat the header's constants by hand; a new clip needs its own row, or all() leaves it
// out.
constexpr std::array kTable{
    Entry{kMerge, "BasicAnimationAssets.soundMerge"},
    Entry{kCreateMergeObject, "BasicAnimationAssets.soundCreateMergeObject"},
    Entry{kCreatorReady, "BasicAnimationAssets.soundCreatorReady"},
    Entry{kBlockedMerge, "BasicAnimationAssets.soundBlockedMerge"},
    Entry{kSwapBlockedMerge, "BasicAnimationAssets.soundSwapBlockedMerge"},
    Entry{kButtonClick, "GGButton.onClickSound of the scenes' and pop-ups' buttons"},
    Entry{kStartTask, "the task screens' soundStartTask"},
    Entry{kPhraseChange, "MainDialogViewer.soundPhraseChange"},
    Entry{kNewTask, "MainDialogViewer.soundNewTask"},
    Entry{kChooseDecor, "ChooseDecorPopUp.soundChooseDecor"},
    Entry{kChangeState, "the task script's soundChangeState"},
    Entry{kFootstep, "the characters' walking AnimationStartSoundParameter"},
    Entry{kLevelStart, "MergeLevelScene.Sound_LevelStart"},
    Entry{kBoardMusic, "MergeLevelScene.Sound_BackgroundLevel"},
    Entry{kTownMusic, "ChooseLevelScene.Sound_Background"},
    Entry{kWheelTick, "Wheel.spinnerSound"},
    Entry{kWheelStop, "Wheel.categorySelectSound"},
    Entry{kDailyPrize, "DailyBonusPopUp.soundOnPrize"},
};

}  // namespace

// The span points into constant static storage, so it stays valid for the whole run.
std::span<const Entry> all() {
    return kTable;
}

audio::AudioClipPtr clip(std::string_view name) {
    return audio::clipNamed(std::string(name));
}

}  // namespace bw::game_sounds
