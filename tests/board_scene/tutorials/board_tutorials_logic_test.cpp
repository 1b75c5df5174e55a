/*
 * Checks which lesson the board's tutorial rules choose at the end of a move. A fake world
 * supplies the player's state and holds delayed starts until they are fired, and stub lessons
 * write their names to a shared sequence and finish at once. A test fills the board, sets the
 * state, calls moveEnd and compares the sequence, where "routes" means that no lesson or hint
 * claimed the move. Finished records persist between moves, so successive calls walk along the
 * chain.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board_scene/tutorials/board_lessons.h"
#include "board_scene/tutorials/board_tutorial_world.h"
#include "board_scene/tutorials/board_tutorials_logic.h"
#include "board_scene/tutorials/recording_tutorial_analytics.h"
#include "board_scene/tutorials/tutorial_manager.h"
#include "game/board/tables/i_merge_inventory_controller.h"
#include "game/board/tables/main_table_builder.h"
#include "game/board/tables/merge_table_controller.h"
#include "support/board/board_game_fixture.h"

namespace bw {
namespace {

using test::contentOf;
using Sequence = std::vector<std::string>;

// The world outside the board as the test sets it; timers wait until fired.
class FakeBoardWorld : public IBoardTutorialWorld {
public:
    // Uninstalls itself, since the installed pointer would otherwise dangle after the test. The
    // fixture's members go before its base, so this happens while the harness still exists.
    ~FakeBoardWorld() override { BoardTutorialWorld::install(nullptr); }

    std::int32_t doneMapTasks() const override { return done; }
    std::int32_t mapTasksReadyToFinish() const override { return mapTasksReady; }
    bool isBoardTaskActive(std::int32_t chain, std::int32_t task) const override {
        return activeBoardTasks.contains({chain, task});
    }
    bool hasBoardTaskReadyToFinish() const override { return boardTaskReady; }
    std::int32_t doneMainBoardTasks() const override { return boardTasksDone; }
    std::int32_t playerLevel() const override { return level; }
    std::int32_t energy() const override { return energyAmount; }
    bool isBoardSceneActive(const MergeGameRunner&) const override { return true; }
    // Keeps the delay beside the callback so that tests can check how long a start was planned to
    // wait; no time passes here.
    void after(MergeGameRunner&, double seconds, CallbackVoid callback) override {
        timers.emplace_back(seconds, std::move(callback));
    }
    void fireTimers() {
        // The list is taken out before the callbacks run. A callback that plans another timer then
        // adds to the emptied list, which neither disturbs this loop nor fires in the same round.
        auto due = std::move(timers);
        timers.clear();
        for (auto& timer : due) timer.second();
    }

    std::int32_t done = 0;
    std::int32_t mapTasksReady = 0;
    // Pairs of chain and task: {0, 0} stands for the first board task in these tests and {0, 1}
    // for the second.
    std::set<std::pair<std::int32_t, std::int32_t>> activeBoardTasks;
    bool boardTaskReady = false;
    std::int32_t boardTasksDone = 0;
    std::int32_t level = 1;
    std::int32_t energyAmount = 10;
    std::vector<std::pair<double, CallbackVoid>> timers;
};

// A board of the main layout with the event boards' features.
class EventFeaturesBuilder : public MainTableBuilder {
public:
    MergeTableControllerPtr createTableController(const std::string& tableId) override {
        MergeTableController::Setup setup;
        setup.tableId = tableId;
        setup.rules = rules_;
        setup.cloudsLocks = createCloudLocksController(MAIN_TABLE_EXPERIENCE_LOCK_ID);
        // The feature set is what differs from the main board here; the table's rules and cloud
        // locks are set up as usual, so a silent board can be put down to the features.
        setup.features = MergeTableFeatureSets::inGameEvent;
        return std::make_shared<MergeTableController>(*managerApi_, std::move(setup));
    }
};

// Replaces the lessons with recording stubs and restores the global state afterwards. The tutorial
// records, the logic factory and the current lessons are all reached statically, so the destructor
// must undo each of them or later tests would inherit them.
class BoardTutorialsLogicTest : public test::BoardGameFixture {
protected:
    BoardTutorialsLogicTest() {
        TutorialManager::relogin();
        // Must be set before a test starts its board, because logic() casts the runner's tutorials
        // logic to this type without a check.
        MergeGameRunner::setTutorialsLogicFactory(
            [](MergeGameRunner& runner) { return std::make_unique<BoardTutorialsLogic>(runner); });
        BoardLessons& lessons = BoardLessons::current();
        lessons.generatorUsage = lesson("generator");
        lessons.secondGeneratorUsage = lesson("secondGenerator");
        // The flag tells the two board-task lessons apart, giving "boardTask first" or "boardTask
        // second".
        lessons.boardTask = [this](MergeGameRunner&, TutorialProgress& record, bool first) {
            finish(std::string("boardTask ") + (first ? "first" : "second"), record);
        };
        // The number of done map tasks becomes part of the name, so "mapTask 0" and "mapTask 1"
        // show which of the lessons was chosen.
        lessons.mapTask = [this](MergeGameRunner&, TutorialProgress& record, std::int32_t done) {
            finish("mapTask " + std::to_string(done), record);
        };
        lessons.canStartExperience = [this](MergeGameRunner&) { return experienceHint; };
        lessons.experience = lesson("experience");
        lessons.inventory = lesson("inventory");
        lessons.shop = lesson("shop");
    }
    ~BoardTutorialsLogicTest() override {
        BoardLessons::current() = BoardLessons();
        MergeGameRunner::setTutorialsLogicFactory(nullptr);
        TutorialManager::relogin();
    }

    // A lesson that shows itself and ends at once, as a player who presses through it.
    BoardLessons::Start lesson(const std::string& name) {
        return [this, name](MergeGameRunner&, TutorialProgress& record) { finish(name, record); };
    }
    // Marks the record started and then finished in one go, so the next move end already sees this
    // lesson as done and passes to a later rule.
    void finish(const std::string& name, TutorialProgress& record) {
        sequence.push_back(name);
        record.markAsStarted();
        record.markAsFinished();
    }
    void start(const test::BoardContents& contents) {
        startWith(contents);
        listen();
    }
    // The rules run from here on: the board's own start tried none.
    void listen() {
        // Installed after the board has started, so refreshes during the start do not fill the
        // sequence or use up a lesson.
        BoardTutorialWorld::install(&world);
        harness.game().signalDisplayInGameRoutes().subscribe(&queue.localApi.ManagersContext(),
                                                             [this] { sequence.push_back("routes"); });
    }
    // Valid after the board has started. The static cast relies on the factory set in the
    // constructor.
    BoardTutorialsLogic& logic() { return static_cast<BoardTutorialsLogic&>(harness.game().tutorialsLogic()); }
    TutorialManager& tutorials() { return TutorialManager::Instance(); }
    // One move end, with the delayed starts it planned run.
    Sequence moveEnd() {
        // Fires one round of timers only; a start planned by a callback waits for the next call.
        // The sequence is cleared first, so the result belongs to this move alone.
        sequence.clear();
        harness.game().refreshTutorials();
        world.fireTimers();
        return sequence;
    }
    // Counts lines since the harness began, so tests compare it with an earlier count instead of
    // with zero.
    std::size_t handShows() const { return harness.linesWith("arrow shown").size(); }
    // Skips lessons that stand earlier in the chain without running them or adding to the
    // sequence.
    void finishAll(std::initializer_list<TutorialProgress*> records) {
        for (TutorialProgress* record : records) record->markAsFinished();
    }

    FakeBoardWorld world;
    test::RecordingTutorialAnalytics analytics;
    Sequence sequence;
    bool experienceHint = true;
};

// The first producer lesson's producer, alone on the board.
test::BoardContents lessonBoard() {
    return {{{3, 3}, contentOf("toolbox-creator", 3)}};
}

// Several rules are kept due at once to show their priority: the board task is ready from the
// start, yet the producer lesson comes first. Later moves change just the state that the next rule
// needs. The second producer lesson must wait until no map task is ready to finish.
TEST_F(BoardTutorialsLogicTest, TheRulesAreTriedInTheirFixedOrder) {
    start(lessonBoard());
    world.activeBoardTasks = {{0, 0}};
    world.boardTaskReady = true;
    EXPECT_EQ(moveEnd(), (Sequence{"generator"}));
    EXPECT_EQ(moveEnd(), (Sequence{"boardTask first"}));
    world.activeBoardTasks = {{0, 1}};
    EXPECT_EQ(moveEnd(), (Sequence{"boardTask second"}));
    world.boardTaskReady = false;
    world.mapTasksReady = 1;
    EXPECT_EQ(moveEnd(), (Sequence{"mapTask 0"}));
    world.done = 1;
    EXPECT_EQ(moveEnd(), (Sequence{"mapTask 1"}));
    world.mapTasksReady = 0;
    EXPECT_EQ(moveEnd(), (Sequence{"secondGenerator"}));
    world.done = 3;
    EXPECT_EQ(moveEnd(), (Sequence{"experience"}));
    world.level = 5;
    analytics.launches = 3;
    EXPECT_EQ(moveEnd(), (Sequence{"shop"}));
    EXPECT_TRUE(tutorials().thirdTask.isFinished()) << "more map tasks done than the lesson is for";
    // More than 14 merges switch off the initial merge help, which could otherwise hold back the
    // routes signal.
    analytics.merged = 20;
    EXPECT_EQ(moveEnd(), (Sequence{"routes"})) << "nothing is due: the scene's pop-ups may show";
}

// The state is set so that the main board would have a lesson to run. An empty sequence therefore
// shows that the event board skips the rules and also the routes signal that normally ends an idle
// move.
TEST_F(BoardTutorialsLogicTest, AnEventBoardRunsNoRuleAndSendsNoRoutesSignal) {
    startManagers();
    auto builder = std::make_shared<EventFeaturesBuilder>();
    builder->init(MergeTablesManager::Instance());
    // The builder has to be registered under the id before the controller is asked for, and the
    // table has to exist before the harness starts on it.
    MergeTablesManager::Instance().registerTableBuilder("events", builder);
    const MergeTableControllerPtr controller = MergeTablesManager::Instance().getTableController("events");
    controller->ensureInitialTable();
    harness.start(controller);
    listen();
    world.activeBoardTasks = {{0, 0}};
    world.boardTaskReady = true;
    analytics.merged = 20;
    EXPECT_EQ(moveEnd(), Sequence{});
    EXPECT_FALSE(tutorials().generatorsUsage.isFinished());
}

// With the merge lesson finished and no producer on the board, the lesson has nothing to point at.
// It is marked finished unseen, and the same move goes on to the next due lesson.
TEST_F(BoardTutorialsLogicTest, WithoutTheLessonsProducerTheChainGoesOn) {
    start({{{3, 3}, contentOf("tool", 0)}});
    tutorials().howToMerge.markAsFinished();
    analytics.merged = 20;
    EXPECT_EQ(moveEnd(), (Sequence{"experience"})) << "the producer lesson is finished and the chain goes on";
    EXPECT_TRUE(tutorials().generatorsUsage.isFinished());
    EXPECT_EQ(moveEnd(), (Sequence{"routes"}));
}

TEST_F(BoardTutorialsLogicTest, BeforeTheMergeLessonHasMadeTheProducerItsLessonIsNotFinished) {
    start({{{3, 3}, contentOf("toolbox-creator", 1)}});
    // Keeps the experience lesson from claiming the move, so that "routes" shows the chain ran to
    // its end.
    experienceHint = false;
    analytics.merged = 20;
    EXPECT_EQ(moveEnd(), (Sequence{"routes"}));
    EXPECT_FALSE(tutorials().generatorsUsage.isFinished()) << "the merge lesson still makes the producer";
    tutorials().howToMerge.markAsFinished();
    moveEnd();
    EXPECT_TRUE(tutorials().generatorsUsage.isFinished());
}

// The producer has the level the lesson needs but lies under a blocking layer. Unlike a missing
// producer, this leaves the record open while later rules still get their turn.
TEST_F(BoardTutorialsLogicTest, AProducerOutOfReachLetsTheChainGoOnWithoutFinishingTheLesson) {
    start({{{3, 3}, contentOf("toolbox-creator", 3, BlockingLayerType::BlockedVisible)}});
    experienceHint = false;
    analytics.merged = 20;
    EXPECT_EQ(moveEnd(), (Sequence{"routes"}));
    EXPECT_FALSE(tutorials().generatorsUsage.isFinished()) << "the player may still free it";
}

TEST_F(BoardTutorialsLogicTest, TheProducerLessonWaitsForEnergy) {
    start(lessonBoard());
    // With no energy the rule holds the whole chain instead of passing it on; one unit is enough
    // to release it.
    world.energyAmount = 0;
    analytics.merged = 20;
    EXPECT_EQ(moveEnd(), Sequence{}) << "no other lesson, no hint and no routes meanwhile";
    EXPECT_EQ(moveEnd(), Sequence{});
    world.energyAmount = 1;
    EXPECT_EQ(moveEnd(), (Sequence{"generator"}));
}

TEST_F(BoardTutorialsLogicTest, BeforeTheFirstBoardTaskTheHandPointsAtAMergeWithTheToolPreferred) {
    start({{{2, 3}, contentOf("tool", 0)}, {{4, 3}, contentOf("tool", 0)}});
    // The board task is active but not ready to finish, so its lesson cannot start and the merge
    // hint takes the move.
    finishAll({&tutorials().generatorsUsage});
    world.activeBoardTasks = {{0, 0}};
    const std::size_t before = handShows();
    EXPECT_EQ(moveEnd(), Sequence{}) << "the hint holds the chain";
    EXPECT_GT(handShows(), before);
    EXPECT_FALSE(harness.linesWith("arrow pressAndMove").empty());

    finishAll({&tutorials().firstBoardTask});
    world.activeBoardTasks = {{0, 1}};
    EXPECT_EQ(moveEnd(), Sequence{}) << "the same hints for the second board task";
    // Closes the second board-task record without its lesson having run; the stub would have left
    // a name in the sequence.
    finishAll({&tutorials().firstMapTask});
    moveEnd();
    EXPECT_TRUE(tutorials().secondBoardTask.isFinished()) << "finished once the first map task is";
}

TEST_F(BoardTutorialsLogicTest, APlayerWithADoneMapTaskSkipsTheFirstMapTaskLesson) {
    start({});
    finishAll({&tutorials().generatorsUsage, &tutorials().secondBoardTask});
    // One map task is already done and another is ready. The first lesson's record is closed
    // unseen, and the second lesson starts in the same move.
    world.done = 1;
    world.mapTasksReady = 1;
    EXPECT_EQ(moveEnd(), (Sequence{"mapTask 1"}));
    EXPECT_TRUE(tutorials().firstMapTask.isFinished());
}

// The experience lesson is dropped at level 2. The rows show the shop lesson at levels 4 and 10
// with 3 launches, but not at level 3 or with 2 launches, and level 11 closes it unseen.
TEST_F(BoardTutorialsLogicTest, TheExperienceAndShopLessonsFollowThePlayersLevel) {
    start({});
    finishAll({&tutorials().generatorsUsage, &tutorials().secondBoardTask, &tutorials().firstMapTask,
               &tutorials().secondTask, &tutorials().thirdTask, &tutorials().secondGeneratorUsage});
    world.done = 5;
    analytics.merged = 20;
    world.level = 2;
    EXPECT_EQ(moveEnd(), (Sequence{"routes"}));
    EXPECT_TRUE(tutorials().mergeExperience.isFinished()) << "marked finished without being shown";

    struct Case {
        std::int32_t level;
        std::int32_t launches;
        bool shown;
    };
    for (const Case& c : {Case{3, 5, false}, Case{4, 2, false}, Case{4, 3, true}, Case{10, 3, true}}) {
        // A shown shop lesson finishes its record, so each row starts from fresh records and
        // closes the earlier lessons again.
        TutorialManager::relogin();
        finishAll({&tutorials().generatorsUsage, &tutorials().secondBoardTask, &tutorials().firstMapTask,
                   &tutorials().secondTask, &tutorials().thirdTask, &tutorials().secondGeneratorUsage,
                   &tutorials().mergeExperience});
        tutorials().resetTutorial("Tutorial-Shop");
        world.level = c.level;
        analytics.launches = c.launches;
        EXPECT_EQ(moveEnd(), c.shown ? Sequence{"shop"} : Sequence{"routes"}) << c.level << " " << c.launches;
    }
    // The last row finished the shop lesson. Without this reset the final check would pass on that
    // old result.
    tutorials().resetTutorial("Tutorial-Shop");
    world.level = 11;
    EXPECT_EQ(moveEnd(), (Sequence{"routes"}));
    EXPECT_TRUE(tutorials().shop.isFinished());
}

TEST_F(BoardTutorialsLogicTest, TheInventoryLessonWaitsForAFullBoardAndRoomInTheInventory) {
    // Top-level stars merge with nothing, so the board offers no hint.
    test::BoardContents full;
    // Nine rows of seven cells make 63 stars, which leaves no cell free.
    for (std::int32_t y = 0; y < 9; ++y) {
        for (std::int32_t x = 0; x < 7; ++x) full.push_back({{x, y}, contentOf("xp-item", 4)});
    }
    start(full);
    finishAll({&tutorials().generatorsUsage, &tutorials().secondBoardTask, &tutorials().secondGeneratorUsage,
               &tutorials().mergeExperience});
    world.done = 3;
    analytics.merged = 20;
    IMergeInventoryController& inventory = harness.mechanics().inventoryController();
    while (inventory.canPutToInventory()) inventory.addItem(harness.game().currentTable(), *contentOf("tool", 0));
    EXPECT_EQ(moveEnd(), (Sequence{"routes"})) << "a full inventory would refuse the lesson's drop";
    // Zero progress shows that the lesson was not even started, so it can still come when there is
    // room.
    EXPECT_EQ(tutorials().inventory.progressId, 0);

    // Freeing a single slot is enough; the board is still full.
    inventory.removeItem(harness.game().currentTable(), *contentOf("tool", 0));
    EXPECT_EQ(moveEnd(), (Sequence{"inventory"}));
}

TEST_F(BoardTutorialsLogicTest, ACancelledDelayedStartIsTriedAgainLater) {
    start({});
    finishAll({&tutorials().generatorsUsage});
    world.activeBoardTasks = {{0, 0}};
    world.boardTaskReady = true;
    sequence.clear();
    // Refreshes and fires by hand instead of through moveEnd, because the pop-up has to open
    // between the planning and the firing.
    harness.game().refreshTutorials();
    ASSERT_EQ(world.timers.size(), 1u);
    EXPECT_DOUBLE_EQ(world.timers[0].first, 0.3);
    logic().isTaskPopUpOpened = true;
    world.fireTimers();
    EXPECT_TRUE(sequence.empty());
    EXPECT_EQ(tutorials().firstBoardTask.progressId, 0);
    // A cancelled start must leave no lesson active, or the retry below would be blocked.
    EXPECT_FALSE(tutorials().isTutorialActive());
    logic().isTaskPopUpOpened = false;
    EXPECT_EQ(moveEnd(), (Sequence{"boardTask first"}));
}

TEST_F(BoardTutorialsLogicTest, TheInitialMergeHelpWaitsASecondForTheSameHint) {
    start({{{2, 3}, contentOf("tool", 0)}, {{4, 3}, contentOf("tool", 0)}});
    finishAll({&tutorials().generatorsUsage, &tutorials().secondBoardTask, &tutorials().firstMapTask,
               &tutorials().mergeExperience});
    experienceHint = false;
    sequence.clear();
    harness.game().refreshTutorials();
    EXPECT_TRUE(sequence.empty()) << "the help is planned, so no routes";
    ASSERT_EQ(world.timers.size(), 1u);
    EXPECT_DOUBLE_EQ(world.timers[0].first, 1.0);
    const std::size_t before = harness.linesWith("arrow pressAndMove").size();
    // Points the hint at another pair of cells while the help is waiting. The callback must notice
    // that its planned hint is out of date and show no hand.
    harness.mechanics().gameState().setHint(HintPair{Point(0, 2), Point(1, 2)});
    world.fireTimers();
    EXPECT_EQ(harness.linesWith("arrow pressAndMove").size(), before) << "the hint changed meanwhile";

    // Nothing changes between planning and firing this time, so the hand appears.
    harness.game().refreshTutorials();
    world.fireTimers();
    EXPECT_GT(harness.linesWith("arrow pressAndMove").size(), before);

    // Fifteen is the first count over the limit of 14, so the help is no longer planned and the
    // routes signal returns.
    analytics.merged = 15;
    EXPECT_EQ(moveEnd(), (Sequence{"routes"})) << "more than 14 merges";
}

// Two items describe one merge: tool 0 with tool 0 makes tool 1. The call returns true while the
// hand is leading the player; once the merge of items[1] is reported, the next call returns false,
// with progress 1 and the record finished.
TEST_F(BoardTutorialsLogicTest, AMergeSequenceOfTwoItemsEndsWithTheFirstExpectedMerge) {
    start({{{2, 3}, contentOf("tool", 0)}, {{4, 3}, contentOf("tool", 0)}});
    TutorialProgress& status = tutorials().howToMerge;
    const std::vector<MergeItemPtr> items{MergeItemsCatalogue::current().getItem("tool", 0),
                                          MergeItemsCatalogue::current().getItem("tool", 1)};
    EXPECT_TRUE(logic().playMergeTutorial(status, items)) << "the hand shows the first merge";
    EXPECT_FALSE(status.isFinished());
    logic().onItemMerged(*items[1]);
    EXPECT_FALSE(logic().playMergeTutorial(status, items));
    EXPECT_EQ(status.progressId, 1);
    EXPECT_TRUE(status.isFinished());
}

// Collecting moves the record to progress 1 but must not finish it.
TEST_F(BoardTutorialsLogicTest, CollectingPendingContentMarksTheFullPocket) {
    start({});
    logic().onPendingContentCollected(*MergeItemsCatalogue::current().getItem("tool", 0));
    EXPECT_EQ(tutorials().fullPocket.progressId, 1);
    EXPECT_FALSE(tutorials().fullPocket.isFinished());
}

}  // namespace
}  // namespace bw
