#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "board_scene/tutorials/choose_level_tutorials.h"
#include "core/callbacks/callback_types.h"
#include "platform/engine/ref.h"
#include "shell/popups/block_gui.h"

namespace bw {

class Tutorial;

// The town lesson that points at the friends button. Skipping finishes it; pressing the button leaves it at
// step 1 for the friends list to finish.
class FriendsTutorial : public std::enable_shared_from_this<FriendsTutorial> {
public:
    static constexpr const char* TASK_ID = "special-visitfriends-tutorial";
    // The done map tasks it waits for.
    static constexpr std::int32_t kCompletedTasks = 30;
    static constexpr float kRadius = 100.0f;

    static bool canStartTutorial();
    static ChooseTutorialRunner onBeforeLevel();
    // Answers false at once when the lesson cannot start.
    static void startTutorial(CallbackSuccess callback);

    explicit FriendsTutorial(CallbackSuccess finalCallback) : finalCallback_(std::move(finalCallback)) {}

private:
    void show();
    void onSkip();
    void onFriendsButton();
    void end();

    CallbackSuccess finalCallback_;
    engine::Ref<Tutorial> tutorial_;
    std::optional<BlockGUI> blockGUI_;
};

}  // namespace bw
