/*
 * Connects the board's lessons to the places that trigger them. installLessons() fills shared
 * hooks for the info panel, the board rules, the inventory pop-up and the store, and each hook
 * creates its lesson when called. The shop and inventory lessons have two halves, one on the board
 * and one in a pop-up; the halves are separate objects that share only their TutorialProgress.
 * startTutorials() stands apart and starts the merge lesson directly.
 */
#include "board_scene/tutorials/lessons/merge_level_tutorial_utilities.h"

#include <memory>

#include "board_scene/inventory/inventory_pop_up_lesson.h"
#include "board_scene/scene/merge_basic_animation.h"
#include "board_scene/scene/merge_info_panel_view.h"
#include "board_scene/scene/merge_level_scene.h"
#include "board_scene/tutorials/board_lessons.h"
#include "board_scene/tutorials/lessons/merge_tutorial_experience.h"
#include "board_scene/tutorials/lessons/merge_tutorial_first_board_task.h"
#include "board_scene/tutorials/lessons/merge_tutorial_first_map_task.h"
#include "board_scene/tutorials/lessons/merge_tutorial_generator_usage.h"
#include "board_scene/tutorials/lessons/merge_tutorial_how_to_play.h"
#include "board_scene/tutorials/lessons/merge_tutorial_inventory.h"
#include "board_scene/tutorials/lessons/merge_tutorial_open_chest.h"
#include "board_scene/tutorials/lessons/merge_tutorial_second_generator_usage.h"
#include "board_scene/tutorials/lessons/merge_tutorial_shop.h"
#include "board_scene/tutorials/lessons/merge_tutorial_speed_up.h"
#include "board_scene/tutorials/tutorial_manager.h"
#include "game/board/model/merge_rules.h"
#include "screens/store/game_store_pop_up.h"
#include "shell/scenes/game_scene.h"

namespace bw {

namespace {

// Marks the panel's lesson started with step 1, as the panel does before it creates the lesson.
bool takePanelLesson(TutorialProgress& progress) {
    // A step other than 0 means the lesson was taken before, so showing the same layout again does
    // not create a second one.
    if (!progress.canStart() || progress.progressId != 0) return false;
    progress.progressId = 1;
    progress.markAsStarted();
    return true;
}

// Called with the panel's layout already chosen, which decides the lesson: a chest layout can
// start only the chest lesson, and the two crystal speed-up layouts only the speed-up one.
void startPanelLessons(MergeInfoPanelView& panel, const MergeCellContent& content) {
    using Layout = MergeInfoActions::ActionsLayout;
    MergeGameRunner* runner = panel.boardView ? panel.boardView->gameRunner() : nullptr;
    if (!runner || !runner->isRunning() || !runner->features().mainTutorials) return;
    TutorialManager& tutorials = TutorialManager::Instance();
    const Layout layout = panel.layout();
    if (layout == Layout::OpenChest) {
        if (takePanelLesson(tutorials.openChest))
            std::make_shared<MergeTutorial_OpenChest>(*runner, panel, tutorials.openChest)->start();
        return;
    }
    if (layout != Layout::SpeedUpCrystalsTimer && layout != Layout::SpeedUpCrystalsRewarded) return;
    // These checks come before takePanelLesson() because that call changes the progress; a panel
    // showing something other than a generator must leave the speed-up lesson untaken.
    if (tutorials.isTutorialActive() || !MergeRules::isGenerator(content.item.get())) return;
    if (takePanelLesson(tutorials.speedUpItem))
        std::make_shared<MergeTutorial_SpeedUp>(*runner, panel, tutorials.speedUpItem)->start();
}

MergeLevelScene* runningBoardScene() {
    // The cast gives null both for no active scene and for a scene of another type, so callers
    // test one pointer for every case, including a game that is not running.
    auto* scene = dynamic_cast<MergeLevelScene*>(GameScene::activeScene());
    return scene && scene->gameRunner() && scene->gameRunner()->isRunning() ? scene : nullptr;
}

bool isStoreHalfDue() {
    TutorialProgress& shop = TutorialManager::Instance().shop;
    // The store half is due only while the shop lesson is active, unfinished and at step 1, with a
    // board still running behind the store.
    return runningBoardScene() && !shop.isFinished() && shop.isActive() && shop.progressId == 1;
}

void startStoreHalf(GameStorePopUp& popUp, CandyButton& freeButton, engine::Vector3 position, CallbackVoid ended) {
    MergeLevelScene* scene = runningBoardScene();
    if (!scene) return;
    // The pop-up and its button are passed as plain pointers, while the `ended` callback is moved
    // into the lesson.
    MergeTutorial_Shop::Store store{&popUp, &freeButton, position, std::move(ended)};
    std::make_shared<MergeTutorial_Shop>(*scene->gameRunner(), TutorialManager::Instance().shop, std::move(store))
        ->start();
}

}  // namespace

bool MergeLevelTutorialUtilities::startTutorials(MergeGameRunner& mergeGame) {
    TutorialProgress& progress = TutorialManager::Instance().howToMerge;
    // The progress is asked first, so the board is not examined for a lesson that may not start.
    if (!progress.canStart() || !MergeTutorial_HowToPlay::canStartTutorial(mergeGame)) return false;
    MergeTutorial_HowToPlay::startTutorial(mergeGame, progress);
    return true;
}

// Must run before the hooks are used; running it again assigns the same lessons to the board and
// store hooks.
void MergeLevelTutorialUtilities::installLessons() {
    MergeInfoPanelView::layoutLessons() = &startPanelLessons;
    BoardLessons& lessons = BoardLessons::current();
    lessons.generatorUsage = [](MergeGameRunner& runner, TutorialProgress& progress) {
        // The shared pointer made here is gone when the statement ends, so the lesson lives on
        // only through references that start() hands out, such as those captured by listeners. The
        // same holds for the other lessons created this way.
        std::make_shared<MergeTutorial_GeneratorUsage>(runner, progress)->start();
    };
    lessons.secondGeneratorUsage = [](MergeGameRunner& runner, TutorialProgress& progress) {
        std::make_shared<MergeTutorial_SecondGeneratorUsage>(runner, progress)->start();
    };
    lessons.boardTask = [](MergeGameRunner& runner, TutorialProgress& progress, bool firstTask) {
        std::make_shared<MergeTutorial_FirstBoardTask>(runner, progress, firstTask)->start();
    };
    lessons.mapTask = [](MergeGameRunner& runner, TutorialProgress& progress, std::int32_t doneTasks) {
        std::make_shared<MergeTutorial_FirstMapTask>(runner, progress, doneTasks)->start();
    };
    lessons.inventory = [](MergeGameRunner& runner, TutorialProgress& progress) {
        MergeLevelScene* scene = runningBoardScene();
        // The button is taken only when the active scene runs this very game; otherwise the lesson
        // gets null rather than a button of another board.
        ButtonWithTutorial* button = scene && scene->gameRunner() == &runner ? scene->inventoryButton.get() : nullptr;
        std::make_shared<MergeTutorial_Inventory>(runner, progress, button)->startTutorial();
    };
    InventoryPopUpLesson::install(
        [](MergeGameRunner& runner, InventoryCell& cell, InventoryPopUp& popUp) {
            // The pop-up half is created anew for each call until the progress is finished, and it
            // is given the cell and the pop-up instead of the scene's button.
            TutorialProgress& progress = TutorialManager::Instance().inventory;
            if (!progress.isFinished())
                std::make_shared<MergeTutorial_Inventory>(runner, progress)->startTutorial(cell, popUp);
        },
        &MergeTutorial_Inventory::onPopUpClosed);
    lessons.shop = [](MergeGameRunner& runner, TutorialProgress& progress) {
        std::make_shared<MergeTutorial_Shop>(runner, progress)->start();
    };
    // The store receives the test and the start as a pair; the start looks the board scene up
    // again instead of relying on the test's answer.
    GameStorePopUp::shopLesson() = {&isStoreHalfDue, &startStoreHalf};
    lessons.canStartExperience = &MergeTutorial_Experience::canStartTutorial;
    lessons.experience = [](MergeGameRunner& runner, TutorialProgress& progress) {
        MergeTutorial_Experience::startTutorial(runner, progress);
    };
}

}  // namespace bw
