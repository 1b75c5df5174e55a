/*
 * Tests the shop lesson on a board game with the real board tutorials logic: where the guide
 * stands, and how the lesson ends when it has nothing to show. The move end signal is counted, as
 * it shows that the next lessons are tried.
 */
#include <gtest/gtest.h>

#include <memory>

#include "board_scene/tutorials/board_tutorials_logic.h"
#include "board_scene/tutorials/lessons/merge_tutorial_shop.h"
#include "board_scene/tutorials/recording_tutorial_analytics.h"
#include "board_scene/tutorials/tutorial_manager.h"
#include "support/board/board_game_fixture.h"

namespace bw {
namespace {

class ShopLessonTest : public test::BoardGameFixture {
protected:
    // The factory is static, so it is set before start() sets up the game and taken out again in
    // the destructor.
    ShopLessonTest() {
        TutorialManager::relogin();
        MergeGameRunner::setTutorialsLogicFactory(
            [](MergeGameRunner& runner) { return std::make_unique<BoardTutorialsLogic>(runner); });
    }
    ~ShopLessonTest() override {
        MergeGameRunner::setTutorialsLogicFactory(nullptr);
        TutorialManager::relogin();
    }
    void start() {
        startWith({});
        harness.game().tutorialsLogic().onMoveEndSubject().subscribe(&queue.localApi.ManagersContext(),
                                                                     [this] { ++tries; });
    }
    TutorialProgress& shop() { return TutorialManager::Instance().shop; }

    test::RecordingTutorialAnalytics analytics;
    int tries = 0;
};

TEST_F(ShopLessonTest, TheGuideStandsAboveTheCircleForASaleItemUpToHundredFiftyAndBelowItHigher) {
    const float clear = MergeTutorial_Shop::kSaleRadius + MergeTutorial_Shop::kGuideClearance;
    // 150 is the last position with the guide above: 150 gives 150 + clear, while 151 already
    // gives 151 - clear.
    EXPECT_FLOAT_EQ(MergeTutorial_Shop::girlYForItem(150.0f), 150.0f + clear);
    EXPECT_FLOAT_EQ(MergeTutorial_Shop::girlYForItem(-400.0f), -400.0f + clear);
    EXPECT_FLOAT_EQ(MergeTutorial_Shop::girlYForItem(151.0f), 151.0f - clear);
}

TEST_F(ShopLessonTest, ALaterStartOnlyEndsTheLessonAndRecordsItFinished) {
    start();
    shop().markAsStarted();
    // Step 2 of a started lesson leaves nothing to show, so start() goes straight to the end.
    shop().progressId = 2;
    auto lesson = std::make_shared<MergeTutorial_Shop>(harness.game(), shop());
    lesson->start();
    EXPECT_TRUE(lesson->finished());
    EXPECT_TRUE(shop().isFinished());
    EXPECT_FALSE(TutorialManager::Instance().isTutorialActive());
    EXPECT_EQ(tries, 1) << "the next lessons are tried";
}

TEST_F(ShopLessonTest, WithoutAShopButtonOrAStoreTheLessonEndsInsteadOfStayingActive) {
    start();
    // Built without the store argument, this is the board half of the lesson.
    auto board = std::make_shared<MergeTutorial_Shop>(harness.game(), shop());
    board->start();
    EXPECT_TRUE(board->finished()) << "no shop button to point at";
    EXPECT_TRUE(shop().isFinished());
    EXPECT_FALSE(shop().isActive());

    // The board half has finished the shared progress, so it is reset and then put at step 1,
    // where the store half takes over.
    TutorialManager::Instance().resetTutorial("Tutorial-Shop");
    shop().markAsStarted();
    shop().progressId = 1;
    auto store = std::make_shared<MergeTutorial_Shop>(harness.game(), shop(), MergeTutorial_Shop::Store{});
    store->start();
    EXPECT_TRUE(store->finished()) << "a store half without its store";
    EXPECT_FALSE(TutorialManager::Instance().isTutorialActive());
    // The store half has already ended, so this call adds nothing: one try from each half makes 2.
    store->endTutorial();
    EXPECT_EQ(tries, 2) << "the end runs once per half";
}

}  // namespace
}  // namespace bw
