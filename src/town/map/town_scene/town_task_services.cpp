/*
 * Carries out what the task manager asks of the game: logging, toasts, sounds, task scripts and
 * pop-ups. Most calls go to whichever scene is active and have a fallback when it cannot serve
 * them. A task script plays on the active town if it can, otherwise on a town opened for it, and
 * if none can be opened the task is finished without a script.
 */
#include "town/map/town_scene/town_task_services.h"

#include "game/content/tasks/paid_holiday_decor_action_utils.h"
#include "game/content/tasks/ser_task.h"
#include "platform/engine/log.h"
#include "record/holders/api.h"
#include "screens/story/tasks/task_manager.h"
#include "screens/story/tasks/world_task_controller.h"
#include "shell/loading_scene/load_game_services.h"
#include "shell/loading_scene/loading_scene.h"
#include "shell/loading_scene/loading_scene_style.h"
#include "shell/scenes/game_scene.h"
#include "shell/scenes/i_task_pop_up_scene.h"
#include "shell/sound/sound_manager.h"
#include "town/map/choose_level_scene.h"
#include "town/map/town_scene/town_scene_components.h"

namespace bw {

namespace {

ChooseLevelScene* activeTown() {
    // The cast gives null both when no scene is active and when the active one is not a town, so
    // callers need a single check.
    return dynamic_cast<ChooseLevelScene*>(GameScene::activeScene());
}

// Opens the town and plays the task's script once it shows; false when the game has no town to open.
bool playOnTheTown(SerTaskPtr task, ITaskManagerServices::Done done) {
    const LoadGameServices& services = LoadGameServices::current();
    if (!services.townSceneLoadingTask) return false;
    // The listener has to remove itself, but its id is known only once addListener has returned.
    // The shared holder lets the lambda read the id that is written after the lambda was made.
    auto listener = std::make_shared<Signal<GameScene&>::ListenerId>();
    *listener = GameScene::signalOnStartBeforeVisible().addListener(
        [listener, task = std::move(task), done = std::move(done)](GameScene& scene) {
            auto* town = dynamic_cast<ChooseLevelScene*>(&scene);
            // Other scenes may start before the town does; they are ignored and the listener stays
            // in place.
            if (!town) return;
            // Removed before the script starts, so that opening the town again later does not
            // replay this task.
            GameScene::signalOnStartBeforeVisible().removeListener(*listener);
            if (town->actionViewer) {
                town->actionViewer->startTaskAnimation(*task, done);
            } else {
                done(false);
            }
        });
    // Loading begins after the listener is in place, so the town's start cannot be missed.
    LoadingScene::executeLoadingTaskInteractive("ChooseLevelScene::openScene", LoadingSceneStyle::Loading,
                                                services.townSceneLoadingTask(), nullptr);
    // True means only that the town has been asked to open; whether the script played is reported
    // later through done.
    return true;
}

}  // namespace

void TownTaskServices::install() {
    // The installed services: they live for the process.
    static TownTaskServices services;
    TaskManagerServices::install(&services);
}

void TownTaskServices::logStartTask(const ITask& task, const std::optional<InGameEventInfo>& /*eventInfo*/) {
    engine::Log::log("[Tasks] Start Task " + task.analyticsName());
}

void TownTaskServices::logFinishTask(const ITask& task, const std::optional<InGameEventInfo>& /*eventInfo*/) {
    engine::Log::log("[Tasks] Finish Task " + task.analyticsName());
}

void TownTaskServices::logCantFinishTask(const ITask& task, const std::optional<InGameEventInfo>& /*eventInfo*/) {
    engine::Log::log("[Tasks] tasks_requires_more_items " + task.analyticsName());
}

void TownTaskServices::showToast(const std::string& text) {
    if (GameScene* scene = GameScene::activeScene()) {
        scene->showToast(text);
    } else {
        // With no active scene to show it, the text goes to the log and is not kept for a later
        // scene.
        engine::Log::log("[Tasks] toast: " + text);
    }
}

void TownTaskServices::playSound(const std::string& sound) {
    // An empty name means no sound, and no clip is looked up for it.
    if (!sound.empty()) SoundManager::playEffect(audio::clipNamed(sound));
}

void TownTaskServices::startTaskAnimation(const IMapTask& task, Done done) {
    ChooseLevelScene* town = activeTown();
    // A town without an action viewer does not count as able to play, so the call goes on to the
    // steps below.
    if (town && town->actionViewer) {
        town->actionViewer->startTaskAnimation(task, std::move(done));
        return;
    }
    WorldTaskController* main = TaskManager::hasInstance() ? TaskManager::Instance().mainTasks() : nullptr;
    // The task came in as a plain reference, while the script may start only after a scene load.
    // Looking it up by its editor id gives a SerTaskPtr that the listener can hold; a task that
    // mainTasks() does not know ends with false.
    const SerTaskPtr story = main ? main->getTaskById(task.tasksEditorId()) : nullptr;
    if (!story) {
        done(false);
        return;
    }
    // Away from the town (the board's task pop-up): the script plays on the town, which opens first.
    if (playOnTheTown(story, done)) return;
    // Reached when there is no town to open: the task is finished directly and done gets that
    // result. This is why done was copied, not moved, into the call above.
    done(main->finishTask(*story, SerTask::ServerId_Done));
}

void TownTaskServices::startCustomTaskAnimation(const std::string& taskId, Done done) {
    ChooseLevelScene* town = activeTown();
    if (town && town->actionViewer) {
        town->actionViewer->startCustomTaskAnimation(taskId, std::move(done));
        return;
    }
    // Unlike startTaskAnimation, a custom script never opens the town; away from it the answer is
    // false at once.
    done(false);
}

void TownTaskServices::openTaskPopUp(const IMapTaskPtr& selectedTask) {
    // The cast asks whether the active scene supports task pop-ups, so any scene with that
    // interface can open one, and the request is dropped on others.
    if (auto* scene = dynamic_cast<ITaskPopUpScene*>(GameScene::activeScene())) scene->openTasksPopUp(selectedTask);
}

bool TownTaskServices::isHolidayDecorPaid(const IMapTask& task, std::int32_t serverId) const {
    return PaidHolidayDecorActionUtils::hasPlayerPaidHolidayDecor(Api::Instance().currentPlayer().get(),
                                                                  task.tasksEditorId(), serverId);
}

}  // namespace bw
