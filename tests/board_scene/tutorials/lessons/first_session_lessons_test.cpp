/*
 * Plays the first-session lessons on a running board that has no scene, so nothing is read from an
 * overlay. The harness taps and drags as a player would, and the tests read which cells may react,
 * the saved progress, the logged analytics steps and whether the lesson ended. Some tests go
 * through startTutorials, which chooses what is due, while others build one lesson directly with
 * its record from TutorialManager. The tutorials logic factory must be set before startWith
 * creates the game, and the fixture does this in its constructor.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board_scene/tutorials/board_tutorials_logic.h"
#include "board_scene/tutorials/lessons/merge_level_tutorial_utilities.h"
#include "board_scene/tutorials/lessons/merge_tutorial_experience.h"
#include "board_scene/tutorials/lessons/merge_tutorial_first_board_task.h"
#include "board_scene/tutorials/lessons/merge_tutorial_first_map_task.h"
#include "board_scene/tutorials/lessons/merge_tutorial_generator_usage.h"
#include "board_scene/tutorials/lessons/merge_tutorial_how_to_play.h"
#include "board_scene/tutorials/lessons/merge_tutorial_second_generator_usage.h"
#include "board_scene/tutorials/recording_tutorial_analytics.h"
#include "board_scene/tutorials/tutorial_manager.h"
#include "support/board/board_game_fixture.h"

namespace bw {
namespace {

using test::contentOf;
using Points = std::optional<std::vector<Point>>;

// The lesson's producer with items left to produce.
MergeCellContentPtr lessonProducer() {
    MergeCellContentPtr producer = contentOf("toolbox-creator", 3);
    producer->remainingItems = 6;
    return producer;
}

// The first-session lessons on a running board without its scene: no overlay shows, so each step's input
// restriction, progress and end are what the player meets.
class FirstSessionLessonsTest : public test::BoardGameFixture {
protected:
    // The manager is reset before a test takes references to its records. The factory is global,
    // so the destructor takes it out again and resets the manager for the next test.
    FirstSessionLessonsTest() {
        TutorialManager::relogin();
        MergeGameRunner::setTutorialsLogicFactory(
            [](MergeGameRunner& runner) { return std::make_unique<BoardTutorialsLogic>(runner); });
    }
    ~FirstSessionLessonsTest() override {
        MergeGameRunner::setTutorialsLogicFactory(nullptr);
        TutorialManager::relogin();
    }

    TutorialManager& tutorials() { return TutorialManager::Instance(); }
    // No value means that any cell reacts, while a list means that only its cells do. Tests
    // therefore read a false result as a free board.
    const Points& allowed() { return harness.game().inputHandler().onlyClickPoints(); }
    // Counts the arrow lines in the harness log. The log may already hold some, so a test compares
    // with an earlier count or asks for at least one.
    std::size_t handTaps() const { return harness.linesWith("arrow shown").size(); }
    // A double tap, as the player collects or produces.
    void doubleTap(Point cell) {
        harness.tap(cell);
        harness.tap(cell);
    }

    test::RecordingTutorialAnalytics analytics;
};

TEST_F(FirstSessionLessonsTest, TheMergeLessonStartsOnlyOnAPairOfToolboxesBelowLevelThree) {
    // The only pair here is at level 3, where the merge chain ends. Levels 0 and 1 have one
    // toolbox each, so there is nothing for the lesson to show.
    startWith({{{2, 3}, contentOf("toolbox-creator", 0)},
               {{4, 3}, contentOf("toolbox-creator", 1)},
               {{2, 5}, contentOf("toolbox-creator", 3)},
               {{4, 5}, contentOf("toolbox-creator", 3)}});
    EXPECT_FALSE(MergeTutorial_HowToPlay::canStartTutorial(harness.game()));
    EXPECT_FALSE(MergeLevelTutorialUtilities::startTutorials(harness.game()));
    EXPECT_FALSE(tutorials().howToMerge.isActive());
}

TEST_F(FirstSessionLessonsTest, TheMergeLessonIsNotStartedWhenFinishedOrWhileAnotherBlockingOneRuns) {
    startWith({{{2, 3}, contentOf("toolbox-creator", 0)}, {{4, 3}, contentOf("toolbox-creator", 0)}});
    // The board itself allows the lesson, so the refusals below come from the records alone.
    ASSERT_TRUE(MergeTutorial_HowToPlay::canStartTutorial(harness.game()));
    tutorials().openChest.markAsStarted();
    EXPECT_FALSE(MergeLevelTutorialUtilities::startTutorials(harness.game()));
    // The blocking lesson is finished first, so the last refusal can only be due to the merge
    // lesson's own finished record.
    tutorials().openChest.markAsFinished();
    tutorials().howToMerge.markAsFinished();
    EXPECT_FALSE(MergeLevelTutorialUtilities::startTutorials(harness.game()));
}

TEST_F(FirstSessionLessonsTest, TheMergeLessonLetsOnlyTheTwoToolboxesReactThenHintsTheChainUpToLevelThree) {
    // Holds just enough for three merges in a row: 0 and 0 make 1, that and the 1 at (2, 4) make
    // 2, and that and the 2 at (4, 4) make 3.
    startWith({{{2, 3}, contentOf("toolbox-creator", 0)},
               {{4, 3}, contentOf("toolbox-creator", 0)},
               {{2, 4}, contentOf("toolbox-creator", 1)},
               {{4, 4}, contentOf("toolbox-creator", 2)}});
    ASSERT_TRUE(MergeLevelTutorialUtilities::startTutorials(harness.game()));
    EXPECT_TRUE(tutorials().howToMerge.isActive());
    ASSERT_TRUE(allowed());
    EXPECT_EQ(allowed()->size(), 2u);
    EXPECT_TRUE(std::find(allowed()->begin(), allowed()->end(), Point(2, 3)) != allowed()->end());
    EXPECT_TRUE(std::find(allowed()->begin(), allowed()->end(), Point(4, 3)) != allowed()->end());

    // Cell (2, 4) is not among the two allowed ones, so the drag is ignored and the level-2
    // toolbox stays where it is.
    harness.drag({2, 4}, {4, 4});
    EXPECT_EQ(harness.itemAt({4, 4}), "toolbox-creator:2") << "a cell outside the move does not react";

    harness.drag({2, 3}, {4, 3});
    EXPECT_EQ(harness.itemAt({4, 3}), "toolbox-creator:1");
    EXPECT_FALSE(allowed()) << "after the first merge any cell reacts";
    // Progress counts the merges done so far: 1 after the first and 2 after the second. The third
    // reaches level 3 and finishes the lesson.
    EXPECT_EQ(tutorials().howToMerge.progressId, 1);
    harness.drag({2, 4}, {4, 3});
    EXPECT_EQ(tutorials().howToMerge.progressId, 2);
    EXPECT_FALSE(tutorials().howToMerge.isFinished());
    harness.drag({4, 3}, {4, 4});
    EXPECT_EQ(harness.itemAt({4, 4}), "toolbox-creator:3");
    EXPECT_TRUE(tutorials().howToMerge.isFinished());
    EXPECT_FALSE(tutorials().isTutorialActive());
    // The whole list is compared, so the merges in between must log nothing and the start and the
    // finish must each be logged once.
    EXPECT_EQ(analytics.steps, (std::vector<FirstSessionStep>{FirstSessionStep::HowToPlay_TutorialStarted,
                                                              FirstSessionStep::HowToPlay_TutorialFinished}));
}

TEST_F(FirstSessionLessonsTest, AMergeLessonInterruptedByAQuitGoesOnFromTheLevelTheBoardHoldsAPairOf) {
    // The board of a relaunch after the lesson's first merge: the level-0 pair is gone.
    startWith({{{2, 3}, contentOf("toolbox-creator", 1)},
               {{4, 3}, contentOf("toolbox-creator", 1)},
               {{2, 4}, contentOf("toolbox-creator", 2)}});
    ASSERT_TRUE(MergeLevelTutorialUtilities::startTutorials(harness.game()));
    EXPECT_TRUE(tutorials().howToMerge.isActive());
    // The record was reset by the fixture, so this 1 is worked out from the board: with no level-0
    // pair and a level-1 pair, the lesson takes the first merge as done.
    EXPECT_EQ(tutorials().howToMerge.progressId, 1);
    EXPECT_FALSE(allowed()) << "past the overlay step any cell reacts";
    EXPECT_GE(handTaps(), 1u) << "the hand shows the level-1 merge";

    // Two merges are left: 1 and 1 make 2 at (4, 3), then the 2 from (2, 4) makes it 3 and ends
    // the lesson.
    harness.drag({2, 3}, {4, 3});
    EXPECT_EQ(tutorials().howToMerge.progressId, 2);
    EXPECT_FALSE(tutorials().howToMerge.isFinished());
    harness.drag({2, 4}, {4, 3});
    EXPECT_EQ(harness.itemAt({4, 3}), "toolbox-creator:3");
    EXPECT_TRUE(tutorials().howToMerge.isFinished());
    EXPECT_FALSE(tutorials().isTutorialActive());
    EXPECT_FALSE(tutorials().generatorsUsage.isFinished()) << "the producer lesson is still to come";
}

TEST_F(FirstSessionLessonsTest, TheProducerLessonLetsOnlyTheProducerReactThenEndsOnTheMerge) {
    startWith({{{3, 3}, lessonProducer()}, {{1, 2}, contentOf("paint", 0)}, {{5, 2}, contentOf("paint", 0)}});
    auto lesson = std::make_shared<MergeTutorial_GeneratorUsage>(harness.game(), tutorials().generatorsUsage);
    lesson->start();
    // The restriction is compared as a whole, so exactly one cell, the producer's, may react.
    EXPECT_EQ(allowed(), (Points{std::vector<Point>{Point(3, 3)}}));
    EXPECT_EQ(tutorials().generatorsUsage.progressId, 1);
    // While the lesson runs, the mechanics hold a preferred item for the next production, here a
    // tool of level 0. The lesson must clear it when it ends, or later productions would still be
    // steered.
    ASSERT_TRUE(harness.mechanics().preferredGeneratedItem());
    EXPECT_EQ(harness.mechanics().preferredGeneratedItem()->serializeId(), "tool:0");

    // Producing an item frees the board and moves to step 2, where the two paints on the board
    // give the lesson a merge to hint at.
    doubleTap({3, 3});
    EXPECT_EQ(lesson->tutorialStatus.getStep(), 2) << "the production moves the lesson on";
    EXPECT_FALSE(allowed());
    EXPECT_FALSE(lesson->ended()) << "the paint merge is hinted";
    harness.drag({1, 2}, {5, 2});
    EXPECT_TRUE(lesson->ended());
    EXPECT_TRUE(tutorials().generatorsUsage.isFinished());
    EXPECT_EQ(harness.mechanics().preferredGeneratedItem(), nullptr) << "the preferred item is cleared at the end";
}

TEST_F(FirstSessionLessonsTest, TheProducerLessonOnAFullBoardSkipsTheTapAndEndsWithoutAPaintMerge) {
    test::BoardContents full;
    for (std::int32_t y = 0; y < 9; ++y) {
        // Levels 2 and 3 alternate like a chessboard, so no two side-by-side cells hold the same
        // item, and all 63 cells are taken.
        for (std::int32_t x = 0; x < 7; ++x) full.push_back({{x, y}, contentOf("tool", (x + y) % 2 == 0 ? 2 : 3)});
    }
    // The cells were added row by row, 7 to a row, so (3, 3) is at 3 * 7 + 3 = 24. Replacing that
    // entry keeps one item per cell.
    full[24] = {{3, 3}, lessonProducer()};
    startWith(full);
    auto lesson = std::make_shared<MergeTutorial_GeneratorUsage>(harness.game(), tutorials().generatorsUsage);
    // With no free cell for a product, the tap step is passed over, and with no paints there is no
    // merge to wait for, so the lesson ends within start.
    lesson->start();
    EXPECT_TRUE(lesson->ended());
    EXPECT_TRUE(tutorials().generatorsUsage.isFinished());
    EXPECT_FALSE(allowed());
    EXPECT_EQ(tutorials().generatorsUsage.progressId, 0) << "the tap step was never shown";
}

TEST_F(FirstSessionLessonsTest, TheProducerLessonEndsWhenItsProducerIsGone) {
    // There is no producer at all, and the lone paint has no partner, so the lesson has to end at
    // once and leave no restriction behind.
    startWith({{{1, 2}, contentOf("paint", 0)}});
    auto lesson = std::make_shared<MergeTutorial_GeneratorUsage>(harness.game(), tutorials().generatorsUsage);
    lesson->start();
    EXPECT_TRUE(lesson->ended());
    EXPECT_TRUE(tutorials().generatorsUsage.isFinished());
    EXPECT_FALSE(allowed()) << "the board is free again";
}

TEST_F(FirstSessionLessonsTest, TheSecondProducerHintTapsOnTheProducerUntilTheNextProduction) {
    startWith({{{3, 3}, lessonProducer()}});
    // Taken before the start, so that only arrows shown by this lesson are counted.
    const std::size_t before = handTaps();
    auto lesson =
        std::make_shared<MergeTutorial_SecondGeneratorUsage>(harness.game(), tutorials().secondGeneratorUsage);
    lesson->start();
    EXPECT_GT(handTaps(), before);
    // Unlike the first producer lesson, this one leaves the whole board free, and the next
    // production is what ends it.
    EXPECT_FALSE(allowed()) << "the hint restricts nothing";
    EXPECT_FALSE(lesson->ended());
    doubleTap({3, 3});
    EXPECT_TRUE(lesson->ended());
    EXPECT_TRUE(tutorials().secondGeneratorUsage.isFinished());
}

TEST_F(FirstSessionLessonsTest, TheExperienceLessonMergesTheStarsThenLetsOnlyTheBigStarBeCollected) {
    // The tool at (3, 5) takes no part: the restriction covers two cells, the stars.
    startWith({{{2, 3}, contentOf("xp-item", 1)}, {{4, 3}, contentOf("xp-item", 1)}, {{3, 5}, contentOf("tool", 0)}});
    ASSERT_TRUE(MergeTutorial_Experience::canStartTutorial(harness.game()));
    auto lesson = MergeTutorial_Experience::startTutorial(harness.game(), tutorials().mergeExperience);
    ASSERT_TRUE(allowed());
    EXPECT_EQ(allowed()->size(), 2u);
    harness.drag({2, 3}, {4, 3});
    // The step and the saved progress are separate counters: after the merge the lesson is on step
    // 3 while its record holds 1.
    EXPECT_EQ(lesson->tutorialStatus.getStep(), 3);
    EXPECT_EQ(allowed(), (Points{std::vector<Point>{Point(4, 3)}}));
    EXPECT_EQ(tutorials().mergeExperience.progressId, 1);
    EXPECT_FALSE(lesson->ended());
    doubleTap({4, 3});
    EXPECT_EQ(harness.itemAt({4, 3}), "") << "the star is collected";
    EXPECT_TRUE(lesson->ended());
    EXPECT_TRUE(tutorials().mergeExperience.isFinished());
    EXPECT_FALSE(allowed());
}

TEST_F(FirstSessionLessonsTest, TheExperienceLessonWithoutStarsEndsAsPassed) {
    startWith({{{3, 5}, contentOf("tool", 0)}});
    EXPECT_FALSE(MergeTutorial_Experience::canStartTutorial(harness.game()));
    // Started although canStartTutorial says no. The lesson still comes back as an object, already
    // ended and marked finished, so the record is closed and the board is not held.
    auto lesson = MergeTutorial_Experience::startTutorial(harness.game(), tutorials().mergeExperience);
    EXPECT_TRUE(lesson->ended());
    EXPECT_TRUE(lesson->tutorialStatus.finished);
    EXPECT_TRUE(tutorials().mergeExperience.isFinished());
    EXPECT_FALSE(allowed());
}

TEST_F(FirstSessionLessonsTest, TheBoardTaskLessonWithoutAReadyTaskOrItsRowEndsAndLogsItsFunnel) {
    // Ties the flag that picks the first or second board task to the pair of analytics steps that
    // run must log.
    struct Case {
        bool first;
        FirstSessionStep started;
        FirstSessionStep finished;
    };
    startWith({{{3, 5}, contentOf("tool", 0)}});
    // Both cases run on the same board, so the first must leave nothing active that could disturb
    // the second.
    for (const Case& c :
         {Case{true, FirstSessionStep::FirstTask_TutorialStarted, FirstSessionStep::FirstTask_TutorialFinished},
          Case{false, FirstSessionStep::SecondTask_TutorialStarted, FirstSessionStep::SecondTask_TutorialFinished}}) {
        // Cleared for each case because the whole list is compared at the end of the pass.
        analytics.steps.clear();
        // Bound by reference, so the checks below see what the lesson writes into the manager's
        // own record.
        TutorialProgress& record = c.first ? tutorials().firstBoardTask : tutorials().secondBoardTask;
        auto lesson = std::make_shared<MergeTutorial_FirstBoardTask>(harness.game(), record, c.first);
        lesson->start();
        EXPECT_TRUE(lesson->ended()) << c.first;
        EXPECT_TRUE(record.isFinished());
        EXPECT_FALSE(tutorials().isTutorialActive()) << "nothing holds the board";
        EXPECT_FALSE(allowed());
        EXPECT_EQ(analytics.steps, (std::vector<FirstSessionStep>{c.started, c.finished}));
    }
}

TEST_F(FirstSessionLessonsTest, TheMapTaskLessonsTextFollowsTheDoneTasksAndOnlyTheFirstIsLogged) {
    struct Case {
        std::int32_t done;
        const char* text;
        bool logged;
    };
    // An empty board will do, since the text depends only on the number of done tasks passed to
    // the lesson.
    startWith({});
    // Zero and one done task have a text each, and from two on the text stays the same, which the
    // cases 2 and 5 show.
    for (const Case& c : {Case{0, "Nice job! Now we have enough money to start rebuilding the town!", true},
                          Case{1, "You did an excellent job! Let's continue to rebuild the town!", false},
                          Case{2, "Great! Keep it up, and soon the house will be restored!", false},
                          Case{5, "Great! Keep it up, and soon the house will be restored!", false}}) {
        analytics.steps.clear();
        // Each pass finishes the same record, so it is reset by its name before the next lesson is
        // built on it.
        tutorials().resetTutorial("First-Map-Task-Completed");
        auto lesson = std::make_shared<MergeTutorial_FirstMapTask>(harness.game(), tutorials().firstMapTask, c.done);
        // The text is read before start because the lesson ends inside that call.
        EXPECT_EQ(lesson->getTutorialText(), c.text);
        lesson->start();
        EXPECT_TRUE(lesson->ended()) << "without a coins button the lesson ends instead of holding the board";
        EXPECT_TRUE(tutorials().firstMapTask.isFinished());
        // The list is empty for the cases that log nothing, and front on an empty vector is
        // undefined, so emptiness is tested first.
        const bool logged =
            !analytics.steps.empty() && analytics.steps.front() == FirstSessionStep::MapTask_TutorialStarted;
        EXPECT_EQ(logged, c.logged) << c.done;
    }
}

}  // namespace
}  // namespace bw
