#pragma once

#include <span>
#include <string_view>

#include "platform/audio/audio_clip.h"

namespace bw::game_sounds {

// Every clip the game plays, by its name below data/sounds (the file is the name + ".wav").
inline constexpr std::string_view kMerge = "board/merge";
inline constexpr std::string_view kCreateMergeObject = "board/create_item";
inline constexpr std::string_view kCreatorReady = "board/creator_ready";
inline constexpr std::string_view kBlockedMerge = "board/blocked_merge";
inline constexpr std::string_view kSwapBlockedMerge = "board/swap_blocked";
inline constexpr std::string_view kButtonClick = "ui/click";
inline constexpr std::string_view kStartTask = "story/start_task";
inline constexpr std::string_view kPhraseChange = "story/phrase_change";
inline constexpr std::string_view kNewTask = "story/new_task";
inline constexpr std::string_view kChooseDecor = "story/choose_decor";
inline constexpr std::string_view kChangeState = "story/change_state";
inline constexpr std::string_view kFootstep = "town/footstep";
inline constexpr std::string_view kLevelStart = "jingles/level_start";
inline constexpr std::string_view kBoardMusic = "music/board";
inline constexpr std::string_view kTownMusic = "music/town";
inline constexpr std::string_view kWheelTick = "ui/wheel_tick";
inline constexpr std::string_view kWheelStop = "ui/wheel_stop";
inline constexpr std::string_view kDailyPrize = "jingles/daily_prize";

// The level-start jingle's length: the board's music starts at 0.7 of it.
inline constexpr double kLevelStartSeconds = 1.4;

struct Entry {
    std::string_view clip;
    // Who plays it: the field or key that holds the clip.
    std::string_view playedBy;
};

// The table of every clip above and what plays it.
std::span<const Entry> all();

audio::AudioClipPtr clip(std::string_view name);

}  // namespace bw::game_sounds
