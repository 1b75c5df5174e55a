/*
 * Tracks which tutorial is active and which are finished, and decides where the game goes at the
 * start. The finished set lives in the player's record: statuses() reads a copy, a method changes
 * it, and queueSave sends the whole set back as a pending action. The active tutorial is kept only
 * in memory, as an id with a flag beside it. The welcome flow runs from redirectOnStart through
 * the installed town task to openFirstLevel, or straight to the board when no town task is set.
 */
#include "board_scene/tutorials/tutorial_manager.h"

#include "board_scene/scene/merge_level_scene.h"
#include "board_scene/tutorials/friends_tutorial.h"
#include "board_scene/tutorials/town_tutorial_scene.h"
#include "board_scene/tutorials/tutorial_analytics.h"
#include "core/secure/secured_key_value.h"
#include "game/content/tasks/game_story.h"
#include "game/content/tasks/i_task.h"
#include "platform/engine/log.h"
#include "record/holders/local_api.h"
#include "record/pending/api_pending_actions.h"
#include "record/services/backend_server_time.h"
#include "screens/story/tasks/task_manager.h"
#include "shell/loading/loading_task_v2.h"

namespace bw {

namespace {

TutorialManager::WelcomeTownTask& welcomeTownTask() {
    // Slot: filled when the game is installed.
    static TutorialManager::WelcomeTownTask task;
    return task;
}

}  // namespace

// An empty task makes redirectOnStart take the path without a town.
void TutorialManager::setWelcomeTownTask(WelcomeTownTask task) {
    welcomeTownTask() = std::move(task);
}

void TutorialManager::showWelcomeDialog(CallbackVoid callback) {
    showCustomTask(kWelcomeTaskId, std::move(callback));
}

// The callback runs on each path, also without services or without a script, so a flow waiting on
// it goes on. In those two cases it runs before this method returns and no first-session step is
// reported.
void TutorialManager::showCustomTask(const std::string& taskId, CallbackVoid callback) {
    ITownTutorialServices* services = TownTutorialServices::current();
    if (services) services->markWelcomeMade();
    if (!services || !services->hasCustomTask(taskId)) {
        engine::Log::warning("[TutorialManager] no custom task " + taskId);
        if (callback) callback();
        return;
    }
    TutorialAnalytics::current().reportFirstSessionStep(FirstSessionStep::InitialDialog_DialogStart);
    services->nextFrame([taskId, callback = std::move(callback)]() mutable {
        const auto ended = [callback = std::move(callback)] {
            TutorialAnalytics::current().reportFirstSessionStep(FirstSessionStep::InitialDialog_DialogFinished);
            if (callback) callback();
        };
        // Asked again instead of captured, because the services can be uninstalled before the next
        // frame. The finished step is then reported at once and the callback still runs.
        if (ITownTutorialServices* now = TownTutorialServices::current())
            now->startCustomTaskAnimation(taskId, ended);
        else
            ended();
    });
}

TutorialManager::TutorialManager() : now([] { return BackendServerTime::game().backendNow(); }) {}

// Moves finished tutorials from local storage into the player's record. The sets are united: a
// record with A and B and a stored set with B and C give A, B and C. Without a player it returns
// before touching the stored set, so a later run can still move it.
engine::Routine TutorialManager::init() {
    auto stored = SecuredKeyValue::readAsync<AllTutorialStatuses>(KEY);
    co_await stored;
    const std::optional<AllTutorialStatuses>& old = stored.result();
    if (!LocalApi::hasInstance()) co_return;
    LocalApi& local = LocalApi::Instance();
    const MergePlayerPtr player = local.currentPlayer();
    if (!player) co_return;
    if (old) {
        SecuredKeyValue::writeAsyncJsonLater(KEY, std::nullopt);
        AllTutorialStatuses joined = AllTutorialStatuses::of(*player);
        joined.finishedTutorials.insert(old->finishedTutorials.begin(), old->finishedTutorials.end());
        engine::Log::log("[TutorialManager] moved " + std::to_string(old->finishedTutorials.size()) +
                         " locally finished tutorials into the player record");
        // The save replays onto the record and republishes it.
        queueSave(std::move(joined));
    }
    // Read again, since the save above may have put another player object in place of the one held
    // in player.
    const MergePlayerPtr& current = local.currentPlayer();
    if (current && !current->tutorialStatuses)
        current->tutorialStatuses = std::make_shared<RawJsonRecord>(AllTutorialStatuses().toJSON());
}

// Returns a copy, so changing it has no effect until it goes through queueSave. Without a player
// it is empty and no tutorial counts as finished.
AllTutorialStatuses TutorialManager::statuses() const {
    if (!LocalApi::hasInstance()) return {};
    const MergePlayerPtr& player = LocalApi::Instance().currentPlayer();
    return player ? AllTutorialStatuses::of(*player) : AllTutorialStatuses();
}

void TutorialManager::setActiveTutorial(std::optional<std::string> tutorialId) {
    activeTutorial_ = std::move(tutorialId);
    if (activeTutorial_) tutorialActive_.setValue(true);
}

// Asking with the id of the active tutorial gives false, so a tutorial does not block itself.
bool TutorialManager::isAnotherTutorialActive(const std::string& newTutorialId) const {
    if (!activeTutorial_ || *activeTutorial_ == newTutorialId) return false;
    engine::Log::warning("Can't start tutorial " + newTutorialId + " because " + *activeTutorial_ + " is active");
    return true;
}

// Ends the tutorial without recording it as finished. Another active tutorial is left alone, so a
// late cancel cannot stop its successor.
void TutorialManager::cancelTutorial(const std::string& tutorialId) {
    if (activeTutorial_ == tutorialId) stopActiveTutorial();
}

void TutorialManager::stopActiveTutorial() {
    // The id is cleared before the flag, so whatever reacts to the flag already finds no active
    // tutorial.
    activeTutorial_.reset();
    tutorialActive_.setValue(false);
}

bool TutorialManager::isFinishedTutorial(const std::string& tutorialId) const {
    return statuses().finishedTutorials.contains(tutorialId);
}

void TutorialManager::markAsFinished(const std::string& tutorialId) {
    AllTutorialStatuses current = statuses();
    // The event and the save happen only on the first finish; a repeated call does no more than
    // end the tutorial if it is active.
    if (!current.finishedTutorials.contains(tutorialId)) {
        JSONObject params;
        params.set("name", tutorialId);
        TutorialAnalytics::current().reportEvent("Tutorial Finished", params);
        current.finishedTutorials.insert(tutorialId);
        queueSave(std::move(current));
    }
    if (activeTutorial_ == tutorialId) stopActiveTutorial();
}

void TutorialManager::resetTutorials() {
    revision_ = crypto::Guid::newGuid();
    queueSave(AllTutorialStatuses());
}

void TutorialManager::resetTutorial(const std::string& tutorialId) {
    AllTutorialStatuses current = statuses();
    // An id that was not finished leaves both revision_ and the record untouched. revision_ is
    // renewed by the resets, not by finishing a tutorial.
    if (current.finishedTutorials.erase(tutorialId) == 0) return;
    revision_ = crypto::Guid::newGuid();
    queueSave(std::move(current));
}

// Takes the full set and not a difference, so callers build it from a fresh statuses(); an older
// copy could leave out what was finished since.
void TutorialManager::queueSave(AllTutorialStatuses statuses) {
    if (!ApiPendingActions::canBuildInstance()) {
        engine::Log::error("[TutorialManager] no pending-actions queue: the finished tutorials are not saved");
        return;
    }
    ApiPendingActions::Instance().addAction(std::make_shared<TutorialStatusSaveAction>(std::move(statuses)),
                                            PendingActionMode::SaveImmediately);
}

ILoadingTaskV2Ptr TutorialManager::openMergeLevelScene() {
    // Delayed so that the main board's parameters are read when the task runs, not when it is
    // made. With no main board the empty task takes its place.
    return LoadingTaskV2::createDelayed([]() -> ILoadingTaskV2Ptr {
        const std::optional<MergeLevelScene::Params> params = MergeLevelScene::mainBoardParams();
        if (!params) {
            engine::Log::error("[TutorialManager] no main board to open");
            return LoadingTaskV2::empty();
        }
        return MergeLevelScene::getLoadingTask(*params, nullptr);
    });
}

// Gives the welcome while it is due, then the board until the first map task is finished, and null
// after that.
ILoadingTaskV2Ptr TutorialManager::redirectOnStart() {
    if (welcomeDialog.canStart()) {
        welcomeDialog.markAsStarted();
        if (const WelcomeTownTask& town = welcomeTownTask()) {
            // Captures a copy of the town task, so replacing the installed one later does not
            // affect this start. The manager is held weakly, as the script may end after it is
            // gone.
            return LoadingTaskV2::createDelayed([town, weak = weak_from_this()]() -> ILoadingTaskV2Ptr {
                if (ITownTutorialServices* services = TownTutorialServices::current()) services->markWelcomeMade();
                return town([weak] {
                    // Being alive is not enough: a manager that is no longer the active instance
                    // must not open a board.
                    if (const auto alive = weak.lock(); alive && alive->isInstanceActive()) alive->openFirstLevel();
                });
            });
        }
        // No town scene to play the welcome script on: the welcome ends here and the board opens.
        TutorialAnalytics::current().reportFirstSessionStep(FirstSessionStep::MergeScene_StartLoading);
        welcomeDialog.markAsFinished();
        return openMergeLevelScene();
    }
    if (firstMapTask.isFinished()) return nullptr;
    return openMergeLevelScene();
}

void TutorialManager::openFirstLevel() {
    TutorialAnalytics::current().reportFirstSessionStep(FirstSessionStep::MergeScene_StartLoading);
    // Marked before the board is looked up, so the welcome counts as finished even when there is
    // no board to open.
    welcomeDialog.markAsFinished();
    if (const std::optional<MergeLevelScene::Params> params = MergeLevelScene::mainBoardParams())
        MergeLevelScene::openScene(*params);
    else
        engine::Log::error("[TutorialManager] no main board: the board does not open");
}

void TutorialManager::onTaskFinished(const IMapTask& task) {
    if (TaskManager::isHolidayTask(task)) return;
    // Goes ahead of the general case and returns, so the task that starts the friends tutorial
    // does not also emit the signal.
    if (task.tasksEditorId() == GameStory::TaskId_FriendsTutorial()) {
        FriendsTutorial::startTutorial([](bool) {});
        return;
    }
    // Ids of zero or below emit nothing.
    if (task.tasksEditorId() > 0) signalOnTaskFinished().emit();
}

}  // namespace bw
