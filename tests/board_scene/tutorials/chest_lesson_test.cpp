/*
 * Runs the chest and speed-up lessons against a real info panel and a running board. The tests set
 * the panel's layout subject directly and invoke button signals, so the lessons advance without an
 * item being selected. While a lesson runs it makes the next speed-up free and limits clicks on
 * the board. The tests check that both are taken back when the chest lesson completes, and that
 * the free speed-up also goes when a lesson ends early.
 */
#include <gtest/gtest.h>

#include <memory>

#include "board_scene/scene/merge_level_scene.h"
#include "board_scene/tutorials/board_tutorials_logic.h"
#include "board_scene/tutorials/lessons/merge_tutorial_open_chest.h"
#include "board_scene/tutorials/lessons/merge_tutorial_speed_up.h"
#include "board_scene/tutorials/recording_tutorial_analytics.h"
#include "board_scene/tutorials/tutorial_manager.h"
#include "platform/engine/game_object.h"
#include "support/board/board_game_fixture.h"

namespace bw {
namespace {

using Layout = MergeInfoActions::ActionsLayout;

// The chest and speed-up lessons on the board scene's info panel beside a running board.
class ChestLessonTest : public test::BoardGameFixture {
protected:
    ChestLessonTest()
        : panel_(*MergeLevelScene::buildLayout(*engine::GameObject::create("Board")).mergeAnimation->mergeInfoPanel) {
        TutorialManager::relogin();
        // Set before the board starts, so the runner gets the real tutorials logic.
        MergeGameRunner::setTutorialsLogicFactory(
            [](MergeGameRunner& runner) { return std::make_unique<BoardTutorialsLogic>(runner); });
        startWith({{{3, 3}, test::contentOf("tool", 0)}});
    }
    ~ChestLessonTest() override {
        MergeGameRunner::setTutorialsLogicFactory(nullptr);
        TutorialManager::relogin();
    }
    // Invokes the click signal directly, so no pointer input or hit test is involved.
    void press(engine::Ref<GGButton>& button) { button->signalOnClick().invoke(); }
    // Changes the layout without choosing an item, so the panel has no selected producer in these
    // tests.
    void announce(Layout layout) { panel_.layoutSubject.setValue(layout); }

    MergeInfoPanelView& panel_;
    test::RecordingTutorialAnalytics analytics;
};

TEST_F(ChestLessonTest, TheChestLessonGoesFromTheOpenButtonToTheFreeSpeedUpAndEnds) {
    announce(Layout::OpenChest);
    TutorialProgress& progress = TutorialManager::Instance().openChest;
    auto lesson = std::make_shared<MergeTutorial_OpenChest>(harness.game(), panel_, progress);
    lesson->start();
    EXPECT_TRUE(panel_.nextSpeedUpFree()) << "the speed-up is free while the lesson runs";
    // An empty list means that no cell may be clicked, whereas no value, as checked at the end,
    // means that clicks are not limited.
    EXPECT_EQ(harness.game().inputHandler().onlyClickPoints(), std::optional<std::vector<Point>>(std::vector<Point>{}));
    press(panel_.buttonOpenChest);
    announce(Layout::SpeedUpCrystalsTimer);
    // Pressing the open button and the change to the speed-up layout have together brought the
    // lesson to step 3; it stays open until the speed-up is pressed.
    EXPECT_EQ(lesson->tutorialStatus.getStep(), 3);
    EXPECT_FALSE(lesson->ended());
    press(panel_.buttonSpeedUpCrystals);
    EXPECT_TRUE(lesson->ended());
    EXPECT_TRUE(progress.isFinished());
    EXPECT_FALSE(panel_.nextSpeedUpFree());
    EXPECT_FALSE(harness.game().inputHandler().onlyClickPoints());
}

// Ending early still finishes the record, so an interrupted lesson is not offered again. The free
// speed-up must go as well, or the player could use it outside the lesson.
TEST_F(ChestLessonTest, ALayoutAwayFromTheChestOrSpeedUpEndsEitherLessonAndTakesBackTheFreeSpeedUp) {
    TutorialManager& tutorials = TutorialManager::Instance();
    announce(Layout::OpenChest);
    auto chest = std::make_shared<MergeTutorial_OpenChest>(harness.game(), panel_, tutorials.openChest);
    chest->start();
    announce(Layout::SellOnly);
    EXPECT_TRUE(chest->ended());
    EXPECT_TRUE(tutorials.openChest.isFinished());
    EXPECT_FALSE(panel_.nextSpeedUpFree());

    announce(Layout::SpeedUpCrystalsTimer);
    auto speedUp = std::make_shared<MergeTutorial_SpeedUp>(harness.game(), panel_, tutorials.speedUpItem);
    // The layout is right for this lesson, but it finds no target and ends inside start itself,
    // without a button press or another layout change.
    speedUp->start();
    EXPECT_TRUE(speedUp->ended()) << "no selected producer: nothing to point at";
    EXPECT_TRUE(tutorials.speedUpItem.isFinished());
    EXPECT_FALSE(panel_.nextSpeedUpFree());
}

}  // namespace
}  // namespace bw
