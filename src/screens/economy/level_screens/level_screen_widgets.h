#pragma once

#include "platform/engine/game_object.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"

namespace bw {

struct LevelProgressBar {
    ui::ProgressBar* bar = nullptr;
    // The text over the bar.
    ui::Label* label = nullptr;
};

// The experience star with the level number on it, under `parent` at (x, y); answers the number's label.
ui::Label& addLevelBadge(engine::GameObject& parent, float x, float y);
// A progress bar of the level screens with its text, under `parent` at (x, y).
LevelProgressBar addLevelProgressBar(engine::GameObject& parent, float x, float y);

}  // namespace bw
