#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/debug_gui/game_test_widget.h"
#include "tools/devmenu/profile_saves.h"

namespace bw {

// "Backend": the pending-action queue, a switcher over stored device profiles, the friend-request history and
// the game-server and translation switches.
class BackendGameTest final : public debug_gui::GameTestWidget {
public:
    static constexpr int kDevicePriority = 20;
    static constexpr int kEditorPriority = 0;
    static constexpr const char* PROFILES_KEY = "gametest.profiles";

    // Moves to the profile of the device id, or to a new one (none), then reloads the game.
    using ProfileSwitch = std::function<void(std::optional<std::string> deviceId)>;

    // By default the game's queue is delivered and re-keyed before the reload.
    explicit BackendGameTest(ProfileSwitch switchProfile = {});

    std::string getName() const override { return "Backend"; }
    bool isActive() const override { return true; }
    void drawWidget() override;

    // The stored profiles, read once; an unreadable list reads as empty.
    ProfileSaves& loadSaves();

private:
    void showProfileSaves();
    void drawSwitches();

    ProfileSwitch switchProfile_;
    std::optional<ProfileSaves> saves_;
    std::string profileName_;
    std::optional<ProfileSave> currentSave_;
};

}  // namespace bw
