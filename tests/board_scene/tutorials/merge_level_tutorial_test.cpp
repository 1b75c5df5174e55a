/*
 * Tests what board lessons share, through a small subclass that counts its end steps: ending once,
 * swapping overlays, limiting clicks to the cells of a move, ending when the panel's layout
 * changes, and finding a hint pair. Most tests begin with a helper that fills the board, listens
 * for the move end signal and marks the Open-Chest progress as started before it builds the
 * lesson.
 */
#include <gtest/gtest.h>

#include <memory>

#include "board_scene/tutorials/merge_level_tutorial.h"
#include "board_scene/tutorials/recording_tutorial_analytics.h"
#include "board_scene/tutorials/tutorial_manager.h"
#include "platform/engine/game_object.h"
#include "support/board/board_game_fixture.h"

namespace bw {
namespace {

// A lesson that counts its end steps and finishes its progress there.
class CountingLesson : public MergeLevelTutorial {
public:
    using MergeLevelTutorial::MergeLevelTutorial;
    int ends = 0;
    int additional = 0;

protected:
    // Finishing the progress here is what leaves the manager without an active tutorial after the
    // end.
    void actionsOnEnd() override {
        ++ends;
        tutorialProgress_.markAsFinished();
    }
    void onEndAdditionalAction() override { ++additional; }
};

class MergeLevelTutorialTest : public test::BoardGameFixture {
protected:
    MergeLevelTutorialTest() { TutorialManager::relogin(); }
    ~MergeLevelTutorialTest() override { TutorialManager::relogin(); }

    // The board comes first because the subscription and the lesson both need its game. It holds
    // two equal items, at (2, 3) and (4, 3), which the hint test looks for.
    std::shared_ptr<CountingLesson> startLesson() {
        startWith({{{2, 3}, test::contentOf("tool", 0)}, {{4, 3}, test::contentOf("tool", 0)}});
        harness.game().tutorialsLogic().onMoveEndSubject().subscribe(&queue.localApi.ManagersContext(),
                                                                     [this] { ++tries; });
        TutorialProgress& progress = TutorialManager::Instance().openChest;
        progress.markAsStarted();
        return std::make_shared<CountingLesson>(harness.game(), progress);
    }
    // Each call makes a further overlay on the same host, so two can be compared.
    Tutorial& overlay() { return Tutorial::createWithConfig(host, 0, TutorialConfig()); }
    // No value means that every cell reacts, while an empty list is still a restriction.
    const std::optional<std::vector<Point>>& allowed() { return harness.game().inputHandler().onlyClickPoints(); }

    test::RecordingTutorialAnalytics analytics;
    engine::GameObject& host = *engine::GameObject::create("Host");
    int tries = 0;
};

TEST_F(MergeLevelTutorialTest, TheEndSequenceRunsOnce) {
    auto lesson = startLesson();
    // Sets a restriction first, so that the check below can tell that the end removed it.
    harness.game().inputHandler().setOnlyClickPoints(std::vector<Point>{});
    lesson->addOverlay(&overlay());
    lesson->blockClouds();
    lesson->skip();
    // The lesson has already ended by the skip, so this second way to the end must leave all
    // counters at 1.
    lesson->passed();
    EXPECT_TRUE(lesson->ended());
    EXPECT_EQ(lesson->ends, 1);
    EXPECT_EQ(lesson->additional, 1);
    EXPECT_EQ(tries, 1) << "the next lessons are tried once";
    EXPECT_FALSE(allowed()) << "every cell reacts again";
    EXPECT_FALSE(lesson->cloudsBlocked());
    EXPECT_TRUE(lesson->activeOverlay() == nullptr);
    EXPECT_TRUE(lesson->tutorialStatus.finished);
    EXPECT_TRUE(TutorialManager::Instance().openChest.isFinished());
    EXPECT_FALSE(TutorialManager::Instance().isTutorialActive());
}

TEST_F(MergeLevelTutorialTest, AnOverlayIsHiddenWhenTheNextOneComesAndNoneAfterTheEnd) {
    auto lesson = startLesson();
    lesson->addOverlay(nullptr);
    EXPECT_EQ(lesson->activeOverlay(), nullptr) << "nothing shown, nothing to hide";
    Tutorial& first = overlay();
    lesson->addOverlay(&first);
    Tutorial& second = overlay();
    lesson->addOverlay(&second);
    EXPECT_TRUE(first.hidden);
    EXPECT_FALSE(second.hidden);
    lesson->hideOverlay();
    EXPECT_TRUE(second.hidden);
    lesson->onEnd();
    lesson->hideOverlay();
    EXPECT_EQ(lesson->activeOverlay(), nullptr);
}

TEST_F(MergeLevelTutorialTest, AMoveOverlayRestrictsTheBoardToTheMovesCells) {
    auto lesson = startLesson();
    // A click uses only its first point, so the default second point must not show up among the
    // allowed cells; a merge allows both of its points.
    lesson->showMoveOverlay(&overlay(), MergeMove{MergeMove::Type::Click, Point(2, 3), Point()});
    EXPECT_EQ(allowed(), (std::vector<Point>{Point(2, 3)}));
    lesson->showMoveOverlay(&overlay(), MergeMove{MergeMove::Type::Merge, Point(2, 3), Point(4, 3)});
    EXPECT_EQ(allowed(), (std::vector<Point>{Point(2, 3), Point(4, 3)}));
    // Without a move the earlier restriction is lifted, not kept.
    lesson->showMoveOverlay(&overlay(), std::nullopt);
    EXPECT_FALSE(allowed());
}

TEST_F(MergeLevelTutorialTest, TheSpeedUpLessonsEndWhenThePanelLeavesTheirLayouts) {
    using Layout = MergeInfoActions::ActionsLayout;
    struct Case {
        Layout layout;
        bool ends;
    };
    startWith({});
    for (const Case& c :
         {Case{Layout::SpeedUpCrystalsTimer, false}, Case{Layout::SpeedUpCrystalsRewarded, false},
          Case{Layout::OpenChest, false}, Case{Layout::NoActions, true}, Case{Layout::SellOnly, true}}) {
        // A case that ends its lesson also finishes Open-Chest. Without the reset, SellOnly would
        // follow NoActions with a finished progress, and its lesson would be left alone instead of
        // ending.
        TutorialManager::Instance().resetTutorial("Open-Chest");
        auto lesson = std::make_shared<CountingLesson>(harness.game(), TutorialManager::Instance().openChest);
        lesson->onSpeedUpLayoutChanged(c.layout);
        EXPECT_EQ(lesson->ended(), c.ends) << static_cast<int>(c.layout);
    }
    TutorialManager::Instance().openChest.markAsFinished();
    auto finished = std::make_shared<CountingLesson>(harness.game(), TutorialManager::Instance().openChest);
    finished->onSpeedUpLayoutChanged(Layout::NoActions);
    EXPECT_FALSE(finished->ended()) << "an already finished lesson is left alone";
}

TEST_F(MergeLevelTutorialTest, TheHintForAnItemIsAPairOfItsCells) {
    startLesson();
    const auto hint =
        MergeLevelTutorial::getHintForItem(harness.game(), *MergeItemsCatalogue::current().getItem("tool", 0));
    ASSERT_TRUE(hint);
    // The pair may come in either order, so both are accepted.
    const bool eitherOrder = (hint->first == Point(2, 3) && hint->second == Point(4, 3)) ||
                             (hint->first == Point(4, 3) && hint->second == Point(2, 3));
    EXPECT_TRUE(eitherOrder);
    // No paint item was put on the board, so there is no pair to hint at.
    EXPECT_FALSE(
        MergeLevelTutorial::getHintForItem(harness.game(), *MergeItemsCatalogue::current().getItem("paint", 0)));
}

}  // namespace
}  // namespace bw
