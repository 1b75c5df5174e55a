#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board_scene/tutorials/all_tutorial_statuses.h"
#include "board_scene/tutorials/tutorial_progress.h"
#include "core/callbacks/callback_types.h"
#include "core/runtime/manager.h"
#include "core/subjects/behavior_subject.h"
#include "core/subjects/subject.h"
#include "platform/crypto/guid.h"
#include "platform/engine/routine.h"
#include "shell/loading/i_loading_task_v2.h"

namespace bw {

class IMapTask;

// Every tutorial's progress, the one blocking tutorial that runs, the finished set in the player record and
// the first scene after start-up. Dropped at every re-login: the next instance starts with no active
// tutorial and fresh step counters.
class TutorialManager : public AsyncManager<TutorialManager> {
public:
    // The old local save of the finished set, read once and cleared.
    static constexpr const char* KEY = "tutorial-manager.all-status";
    static constexpr const char* kWelcomeTaskId = "tutorial-first-game-launch";

    // The town scene's loading task with hidden UI whose launch is `showWelcomeDialog(onWelcomeEnded)`; the
    // start-up installs it. Without it the welcome flow opens the board at once.
    using WelcomeTownTask = std::function<ILoadingTaskV2Ptr(CallbackVoid onWelcomeEnded)>;
    static void setWelcomeTownTask(WelcomeTownTask task);

    // The welcome script on the active town scene, then the callback.
    static void showWelcomeDialog(CallbackVoid callback);
    // Plays a custom task's script on the active town scene on the next frame, with the first-session reports,
    // and calls back when it ended; at once when there is no such task.
    static void showCustomTask(const std::string& taskId, CallbackVoid callback);

    TutorialManager();

    // Moves the old local finished set into the player record, joined with the server's, and saves it.
    engine::Routine init() override;

    TutorialProgress welcomeDialog{*this, "Welcome-Dialog", true};
    TutorialProgress howToMerge{*this, "How-To-Merge", true};
    TutorialProgress generatorsUsage{*this, "Generators-Usage", true};
    TutorialProgress secondGeneratorUsage{*this, "Second-Generator-Usage", false};
    TutorialProgress levelArrow{*this, "Back-To-Level-Arrow", false};
    TutorialProgress openChest{*this, "Open-Chest", true};
    TutorialProgress speedUpItem{*this, "Speed-Up-Item", true};
    TutorialProgress pendingItems{*this, "Add-Prize-Item", false};
    TutorialProgress firstBoardTask{*this, "First-Board-Task-Completed", true};
    TutorialProgress secondBoardTask{*this, "Second-Board-Task-Completed", true};
    TutorialProgress mergeExperience{*this, "Merge-Experience", true};
    TutorialProgress firstMapTask{*this, "First-Map-Task-Completed", true};
    TutorialProgress secondTask{*this, "Second-Task-Completed", true};
    TutorialProgress thirdTask{*this, "Third-Task-Completed", true};
    TutorialProgress dailyBonus{*this, "Add-Prize-Item", true};
    TutorialProgress freeEnergy{*this, "Free-Energy", true};
    TutorialProgress inventory{*this, "Put-Item-Into-Storage", true};
    TutorialProgress skipTimeBooster{*this, "Tutorial-Skip-Time-Booster", true};
    TutorialProgress breakdownBooster{*this, "Tutorial-Breakdown-Booster", true};
    TutorialProgress friends{*this, "Tutorial-Friends", true};
    TutorialProgress fullPocket{*this, "Tutorial-Full-Pocket", false};
    TutorialProgress infoButton{*this, "Info-Button", true};
    TutorialProgress decorationChest{*this, "Tutorial-Decoration-Chest", false};
    TutorialProgress piggyBankCollectCrystals{*this, "Piggy-Bank-Collect-Crystals", true};
    TutorialProgress shop{*this, "Tutorial-Shop", true};
    TutorialProgress duplicate{*this, "Tutorial-Duplicate", true};

    // Raised after the script of a story map task has finished.
    Subject<>& signalOnTaskFinished() { return signalOnTaskFinished_; }

    // The current player's finished set, read each time.
    AllTutorialStatuses statuses() const;
    // True while a blocking tutorial runs; every game scene holds its in-game routes meanwhile.
    BehaviorSubject<bool>& tutorialActive() { return tutorialActive_; }
    bool isTutorialActive() const { return activeTutorial_.has_value(); }
    const std::optional<std::string>& activeTutorial() const { return activeTutorial_; }
    void setActiveTutorial(std::optional<std::string> tutorialId);
    bool isAnotherTutorialActive(const std::string& newTutorialId) const;
    void cancelTutorial(const std::string& tutorialId);
    void stopActiveTutorial();
    bool isFinishedTutorial(const std::string& tutorialId) const;
    void markAsFinished(const std::string& tutorialId);
    const crypto::Guid& revision() const { return revision_; }

    // Developer resets.
    void resetTutorials();
    void resetTutorial(const std::string& tutorialId);

    // The first scene's task: the welcome flow, the main board, or none (the town opens).
    ILoadingTaskV2Ptr redirectOnStart();
    // The end of the welcome script: the welcome lesson is finished and the main board opens.
    void openFirstLevel();
    // The hook of the town's task-script player.
    void onTaskFinished(const IMapTask& task);
    bool isTimeToShowTasksArrow() const { return false; }

    // Server milliseconds, for the durations of the finish reports.
    std::function<std::int64_t()> now;

private:
    static ILoadingTaskV2Ptr openMergeLevelScene();
    void queueSave(AllTutorialStatuses statuses);
    std::vector<TutorialProgress*> sharing(const std::string& tutorialId);

    BehaviorSubject<bool> tutorialActive_{false};
    Subject<> signalOnTaskFinished_;
    crypto::Guid revision_;
    std::optional<std::string> activeTutorial_;
};

}  // namespace bw
