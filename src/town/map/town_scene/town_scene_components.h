#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "core/callbacks/callback_types.h"
#include "core/callbacks/signals.h"
#include "game/content/tasks/i_task.h"
#include "shell/routes/route.h"

namespace bw {

class ChooseLevelScene;

namespace engine {
class GameObject;
}

// The town's task-script player, as the scene drives it.
class ITownTaskScriptPlayer {
public:
    using Done = std::function<void(bool played)>;
    virtual ~ITownTaskScriptPlayer() = default;
    virtual void startTaskAnimation(const IMapTask& task, Done done) = 0;
    virtual void startCustomTaskAnimation(const std::string& taskId, Done done) = 0;
    virtual SignalVoid& signalTaskStarted() = 0;
    virtual SignalVoid& signalTaskFinished() = 0;
    virtual void setDepth(int depth) = 0;
};

// The town's big dialogue viewer, as the scene hears it.
class ITownDialogViewer {
public:
    virtual ~ITownDialogViewer() = default;
    virtual SignalVoid& signalDialogStarted() = 0;
    virtual SignalVoid& signalDialogFinished() = 0;
    virtual void setDepth(int depth) = 0;
};

// The launch steps of the town in their fixed order.
enum class TownLaunchStep : std::size_t {
    MissingItem,
    Rate,
    Like,
    InviteFriends,
    ChooseLevelTutorials,
    Push,
    MergeEvents,
    CrossPromo,
    Sales,
    DailyBonus,
    DecorDailyBonus,
    DecorDailyBonusOffer,
    PiggyEvent,
    UpdateGame,
    SocialLogin,
    MultipleRewardedVideo,
    GrowUpEvent,
    TreasureChestEvent,
};
inline constexpr std::size_t kTownLaunchSteps = 18;

// The step's route name, as the logs show it.
std::string_view townLaunchStepName(TownLaunchStep step);

// What subsystems above the map put on the town scene; filled once at start-up. An empty slot leaves its part
// away: a launch step without a route passes on at once, no script player plays no script (tasks are then
// approved at once), no dialogue viewer raises nothing.
struct TownSceneComponents {
    // Made under the scene's root when the scene is built.
    std::function<ITownTaskScriptPlayer*(engine::GameObject& root)> scriptPlayer;
    std::function<ITownDialogViewer*(engine::GameObject& root)> dialogViewer;
    // Put their buttons on the scene while it wires its own (board events, piggy bank, tournament).
    std::vector<std::function<void(ChooseLevelScene& scene)>> buttons;
    std::array<MiniRoute, kTownLaunchSteps> launchSteps;
    // The friends pop-up over the active scene; the callback runs once it has closed. None while the friends
    // feature is not installed.
    std::function<void(CallbackVoid closed)> friendsPopUp;
    // The device's back key on the town: the game goes to the background.
    std::function<void()> backKey;

    void setLaunchStep(TownLaunchStep step, MiniRoute route) {
        launchSteps[static_cast<std::size_t>(step)] = std::move(route);
    }

    static TownSceneComponents& current();
    // A step that shows nothing and passes on: the place of a feature that is switched off.
    static MiniRoute passOn();
};

}  // namespace bw
