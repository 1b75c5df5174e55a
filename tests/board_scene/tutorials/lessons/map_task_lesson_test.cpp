/*
 * Drives the first map task lesson on a live board scene by pressing the coins button, with the
 * task pop-up replaced by a hook that only records its calls. A second press, made once the lesson
 * is over, shows that opening the pop-up does not depend on the lesson.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board_scene/scene/live_board_scene.h"
#include "board_scene/tutorials/lessons/merge_tutorial_first_map_task.h"
#include "board_scene/tutorials/recording_tutorial_analytics.h"
#include "board_scene/tutorials/tutorial_manager.h"
#include "game/board/game/merge_game_runner.h"

namespace bw {
namespace {

// The map-task lesson on the board scene, whose coins button opens the task pop-up.
class MapTaskLessonTest : public test::LiveBoardScene {
protected:
    // The hook is static and captures this, so the destructor has to clear it before the fixture
    // goes away.
    MapTaskLessonTest() {
        TutorialManager::relogin();
        MergeLevelScene::tasksPopUp() = [this](ITaskPopUpScene& host, std::shared_ptr<const IMapTask> task) {
            opened.push_back(&host);
            // Keeps only whether a task came along, so false stands for a null task.
            pinned.push_back(task != nullptr);
        };
    }
    ~MapTaskLessonTest() override {
        MergeLevelScene::tasksPopUp() = nullptr;
        TutorialManager::relogin();
    }
    GGButton& coinsButton() { return *scene->topPanel->coins()->button(); }

    std::vector<ITaskPopUpScene*> opened;
    std::vector<bool> pinned;
    test::RecordingTutorialAnalytics analytics;
};

TEST_F(MapTaskLessonTest, TheCoinsPressEndsTheLessonAndOpensTheTaskPopUpOverTheBoard) {
    MergeTable board(7, 9);
    board.getCell({3, 3})->content = item("tool", 1);
    ASSERT_TRUE(openBoard(board));
    TutorialProgress& progress = TutorialManager::Instance().firstMapTask;
    auto lesson = std::make_shared<MergeTutorial_FirstMapTask>(*scene->gameRunner(), progress, 0);
    lesson->start();
    EXPECT_TRUE(progress.isActive());

    coinsButton().onClick();
    loop.step(2);
    EXPECT_TRUE(lesson->ended());
    EXPECT_TRUE(progress.isFinished());
    EXPECT_EQ(opened, std::vector<ITaskPopUpScene*>{scene});
    EXPECT_EQ(pinned, std::vector<bool>{false}) << "no task pinned";

    MergeTutorialsLogic& lessons = scene->gameRunner()->tutorialsLogic();
    // The hook opens nothing, so the test itself tells the scene that the pop-up opened and
    // closed.
    scene->onTaskPopUpOpened();
    EXPECT_TRUE(lessons.isTaskPopUpOpened) << "no board lesson starts behind the pop-up";
    scene->onTaskPopUpClosed();
    EXPECT_FALSE(lessons.isTaskPopUpOpened);
    coinsButton().onClick();
    EXPECT_EQ(opened.size(), 2u) << "without the lesson the press still opens the pop-up";
}

}  // namespace
}  // namespace bw
