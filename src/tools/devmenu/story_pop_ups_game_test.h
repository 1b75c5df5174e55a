#pragma once

#include "platform/debug_gui/game_test_widget.h"

namespace bw {

// "Story Pop-Ups": opens the story pop-ups and the diary (nothing else in the game opens them) and runs the
// daily deliveries' developer operations.
class StoryPopUpsGameTest final : public debug_gui::GameTestWidget {
public:
    static constexpr int kDevicePriority = 82;
    static constexpr int kEditorPriority = 82;
    // The packaged diary the widget shows.
    static constexpr const char* kDiaryResource = "diary_test";

    std::string getName() const override { return "Story Pop-Ups"; }
    // Playing, once the game is ready.
    bool isActive() const override;
    void drawWidget() override;

    static void openNewDay();
    static void openCompleteDay();
    // The first task of the scene's task pop-up; nothing when the scene hosts none.
    static void openOneTask();
    static void openGameStory();
    // The packaged diary, with a holder of its pictures made when there is none.
    static void openDiary();
};

}  // namespace bw
