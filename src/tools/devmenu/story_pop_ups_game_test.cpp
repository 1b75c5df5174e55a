/*
 * Opens story pop-ups on demand over the active scene, outside the normal course of the story. The
 * openers are static and keep no state, so each gathers what its pop-up needs at the moment of the
 * press. The task and diary openers can end with a log line and no pop-up, as their data may be
 * absent.
 */
#include "tools/devmenu/story_pop_ups_game_test.h"

#include <map>
#include <stdexcept>
#include <vector>

#include "core/resources/json_resource.h"
#include "game/content/tasks/i_task_controller.h"
#include "game/story/diary/ser_diary.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "screens/story/diary/diary_holder.h"
#include "screens/story/diary/diary_pop_up.h"
#include "screens/story/popups/complete_day_pop_up.h"
#include "screens/story/popups/game_story_pop_up.h"
#include "screens/story/popups/new_day_pop_up.h"
#include "screens/story/tasks/task_manager.h"
#include "shell/loading_scene/load_game.h"
#include "shell/scenes/game_scene.h"
#include "shell/scenes/i_task_pop_up_scene.h"
#include "town/task_popup/one_task_pop_up.h"

namespace bw {

namespace {

// The day's prizes the summary shows.
const std::vector<MergeItemQuantity> kDayPrizes = {{"crystal:2", 3}, {"chest-energy:0", 1}, {"xp-item:1", 2}};

}  // namespace

bool StoryPopUpsGameTest::isActive() const {
    return parent().isPlaying() && LoadGame::IsGameReady();
}

void StoryPopUpsGameTest::drawWidget() {
    if (Button("New day banner")) openNewDay();
    if (Button("Day completed")) openCompleteDay();
    if (Button("One task")) openOneTask();
    if (Button("Story slides")) openGameStory();
    if (Button("Diary")) openDiary();
    // The instance is tested first, so the two daily buttons are drawn only while a task manager
    // exists.
    if (TaskManager::hasInstance()) {
        if (Button("Next daily task")) TaskManager::Instance().switchToNextDailyTask();
        if (Button("Reset daily tasks")) TaskManager::Instance().resetDailyTasks();
    }
}

void StoryPopUpsGameTest::openNewDay() {
    NewDayPopUp::create(GameScene::activeScene(), nullptr);
}

void StoryPopUpsGameTest::openCompleteDay() {
    CompleteDayPopUp::create(GameScene::activeScene(), {kDayPrizes}, nullptr);
}

void StoryPopUpsGameTest::openOneTask() {
    // The cast gives null both without an active scene and for a scene that hosts no task pop-up;
    // both cases end in the empty list below.
    auto* scene = dynamic_cast<ITaskPopUpScene*>(GameScene::activeScene());
    ITaskController* controller = scene ? scene->getTasksController() : nullptr;
    const std::vector<ITaskPtr> tasks = controller ? controller->getTasksForTaskPopUp() : std::vector<ITaskPtr>{};
    // A list that is not empty also proves that the scene is not null, which the dereference below
    // relies on.
    if (tasks.empty()) {
        engine::Log::warning("[StoryPopUpsGameTest] No task to show");
        return;
    }
    OneTaskPopUp::createPopUp(*scene, tasks.front(), nullptr);
}

void StoryPopUpsGameTest::openGameStory() {
    GameStoryPopUp::create(GameScene::activeScene(), nullptr);
}

void StoryPopUpsGameTest::openDiary() {
    SerDiary diary;
    // A std::runtime_error from the reading is logged and ends the opening here; an exception of
    // another kind passes on to the caller.
    try {
        diary = JsonResource::readResourceFromFile<SerDiary>(kDiaryResource);
    } catch (const std::runtime_error& error) {
        engine::Log::error(std::string("[StoryPopUpsGameTest] ") + error.what());
        return;
    }
    std::vector<SerDiaryPage> pages;
    std::map<std::string, std::string> pictures;
    // One pass splits the diary: the pages go to the pop-up in the order of this loop, the picture
    // names to the holder under the page's id.
    for (const auto& [id, page] : diary.diary) {
        pages.push_back(page);
        pictures[id] = page.image;
    }
    // A holder that already exists keeps its own picture map; the pictures gathered above are then
    // not used.
    if (!DiaryHolder::instance()) {
        engine::GameObject* holder = engine::GameObject::create("DiaryHolder");
        holder->addComponent<DiaryHolder>()->diaryMap = pictures;
    }
    // A holder made now starts with the next frame, before the pop-up shows its first page.
    DiaryPopUp::create(GameScene::activeScene(), std::move(pages), nullptr);
}

}  // namespace bw
