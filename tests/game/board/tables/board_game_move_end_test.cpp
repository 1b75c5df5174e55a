/*
 * Checks what ends a move on a running board, in which order its steps run and what is saved
 * afterwards. A test starts the board, drives it with taps, drags, frames or direct controller
 * calls, then compares the journal, the live cells and the saved table. The harness, the recording
 * event and the subscriptions write to one journal, so its order is the order in which things
 * happened. Starting the game ends a move by itself, so a baseline count or revision is taken
 * after the setup, unless the start is what the test measures.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/board/game/i_table_event.h"
#include "game/board/model/merge_produced_items.h"
#include "game/board/tables/main_table_builder.h"
#include "game/board/tables/merge_table_controller.h"
#include "game/content/catalogue/items_list.h"
#include "record/services/backend_server_time.h"
#include "support/board/board_game_fixture.h"

namespace bw {
namespace {

using test::contentOf;

// An event that stays active and can't be finished, so the removal pass leaves it in place and
// goes on to ask whether it is active. It offers no generators, so its journal lines are its whole
// effect on a test. The journal is held by reference and must outlive the event.
class RecordingTableEvent : public ITableEvent {
public:
    explicit RecordingTableEvent(test::Journal& journal) : journal_(journal) {}
    void init(MergeGameRunner& /*runner*/) override { journal_.push_back("events.init"); }
    // The removal pass asks this first, then whether the event is active; the adding pass asks that only.
    bool canFinishEvent() override {
        journal_.push_back("events.remove");
        return false;
    }
    bool isEventItemsExpired() override { return false; }
    bool isEventActive() override {
        journal_.push_back("events.active");
        return true;
    }
    std::vector<MergeItemPtr> eventGenerators() const override { return {}; }

private:
    test::Journal& journal_;
};

// The main board's layout with one recording table event.
class EventBoardBuilder : public MainTableBuilder {
public:
    // The event is handed in ready-made and shared, so a controller built here reports to the
    // journal the test chose.
    explicit EventBoardBuilder(std::shared_ptr<ITableEvent> event) : event_(std::move(event)) {}
    MergeTableControllerPtr createTableController(const std::string& tableId) override {
        MergeTableController::Setup setup;
        setup.tableId = tableId;
        setup.rules = rules_;
        setup.cloudsLocks = createCloudLocksController(MAIN_TABLE_EXPERIENCE_LOCK_ID);
        setup.features = MergeTableFeatureSets::mainGame;
        // The setup is filled by hand so that the recording event is the single entry in the list;
        // that keeps the event lines in the journal down to one set per pass.
        setup.tableEvents = {event_};
        return std::make_shared<MergeTableController>(*managerApi_, std::move(setup));
    }

private:
    std::shared_ptr<ITableEvent> event_;
};

class BoardGameMoveEndTest : public test::BoardGameFixture {
protected:
    // Matches whole lines, not prefixes. Tests compare two counts around an action, so lines left
    // over from the setup don't matter.
    std::size_t countOf(const std::string& line) const {
        return static_cast<std::size_t>(std::count(harness.journal.begin(), harness.journal.end(), line));
    }
};

// Merges two toolbox-creator:0 items of the initial board and compares the journal with the
// complete expected order. The order matters: the board is saved before the view hears of the
// move's end, and the routes and the merge log come after both.
TEST_F(BoardGameMoveEndTest, TheEndOfAMoveRunsItsStepsInOrder) {
    startManagers();
    auto builder = std::make_shared<EventBoardBuilder>(std::make_shared<RecordingTableEvent>(harness.journal));
    builder->init(MergeTablesManager::Instance());
    MergeTablesManager::Instance().registerTableBuilder("events", builder);
    const MergeTableControllerPtr controller = MergeTablesManager::Instance().getTableController("events");
    controller->ensureInitialTable();
    // The subscription writes "saved" into the same journal as the view and the services, which is
    // what lets the test place the save among the other steps.
    controller->lastTable().subscribe(
        &queue.localApi.ManagersContext(), [this](const MergeTablePtr&) { harness.journal.push_back("saved"); }, true);
    harness.start(controller);
    harness.game().signalDisplayInGameRoutes().subscribe(&queue.localApi.ManagersContext(),
                                                         [this] { harness.journal.push_back("routes"); });
    EXPECT_TRUE(harness.journalHas("events.init"));

    // Starting the game has already written lines such as events.init; without the clear, start-up
    // steps would be mixed with those of the drag.
    harness.journal.clear();
    harness.drag({3, 3}, {4, 3});
    ASSERT_EQ(harness.itemAt({4, 3}), "toolbox-creator:1");

    // The event lines read as two passes: removal gives events.remove and the first events.active,
    // adding gives the second events.active. The board ends up with toolbox-creator:1, while the
    // merge log names toolbox-creator:0, the level of the two items that went in.
    const std::vector<std::string> markers{"services.knownItems",
                                           "events.remove",
                                           "events.active",
                                           "events.active",
                                           "toolbox-creator:1 idle Frequent",
                                           "toolbox-creator:1 idle Normal",
                                           "saved",
                                           "view.onMoveEnd",
                                           "arrow hidden",
                                           "pendingArrow hidden",
                                           "routes",
                                           "services.logMerge toolbox-creator:0"};
    std::vector<std::string> steps;
    // Keeps the journal's order and its repeats but drops lines that aren't markers. A step that
    // runs twice, goes missing or changes place therefore fails the comparison, while a new kind
    // of journal line does not.
    std::copy_if(harness.journal.begin(), harness.journal.end(), std::back_inserter(steps),
                 [&](const auto& line) { return std::find(markers.begin(), markers.end(), line) != markers.end(); });
    EXPECT_EQ(steps, markers);
}

// Both items are queued before the game starts, so showing the pending one has to come from the
// start itself and not from a later change of the queue.
TEST_F(BoardGameMoveEndTest, StartingTheGameSavesTheBoardAndShowsThePendingItem) {
    startManagers();
    mainController().addItemsToTable({{"tool:0", 1}, {"paint:0", 1}}, false);
    // Read after the items were added, so that a different revision afterwards can be put down to
    // the start of the game.
    const crypto::Guid before = mainController().lastRevision();
    harness.start(MergeTablesManager::Instance().getMainTableController());
    EXPECT_NE(mainController().lastRevision(), before) << "the initial actions end a move";
    EXPECT_TRUE(harness.journalHas("table.renderInitial"));
    EXPECT_TRUE(harness.journalHas("pending.show"));
    ASSERT_TRUE(harness.mechanics().nextPendingContent());
    EXPECT_EQ(harness.mechanics().nextPendingContent()->item->serializeId(), "tool:0");
    EXPECT_TRUE(harness.mechanics().gameState().hasPendingContent);
}

// The queue is first in, first out: tool:0 was added first and is placed first, then paint:0 moves
// up and goes down with the second tap.
TEST_F(BoardGameMoveEndTest, PendingItemsArePlacedOneAfterTheOther) {
    startWith({});
    mainController().addItemsToTable({{"tool:0", 1}, {"paint:0", 1}}, false);
    harness.input.onPendingContentTap();
    EXPECT_EQ(harness.itemAt({0, 4}), "tool:0") << "nearest to the bottom-left corner among the open cells";
    EXPECT_EQ(test::itemIds(*mainController().pendingContent().value()), (std::vector<std::string>{"paint:0"}));
    ASSERT_TRUE(harness.mechanics().nextPendingContent());
    EXPECT_EQ(harness.mechanics().nextPendingContent()->item->serializeId(), "paint:0");
    harness.input.onPendingContentTap();
    // With (0, 4) taken, (1, 4) and (0, 3) are both one step from it; this pins the choice along
    // the bottom row.
    EXPECT_EQ(harness.itemAt({1, 4}), "paint:0");
    EXPECT_TRUE(mainController().pendingContent().value()->empty());
    // The running queue and the one inside the saved table are checked separately, as an item left
    // in the saved one would still be waiting after a reload.
    EXPECT_TRUE(mainController().lastTable().value()->pendingContent.empty());
    EXPECT_EQ(savedItemAt({1, 4}), "paint:0");
}

TEST_F(BoardGameMoveEndTest, APendingItemWaitsWhenTheBoardIsFull) {
    test::BoardContents full;
    // Seven columns by the rows 2 to 4 gives 21 paints, which leaves no open cell for the pending
    // tool.
    for (std::int32_t x = 0; x < 7; ++x) {
        for (std::int32_t y = 2; y <= 4; ++y) full.emplace_back(Point(x, y), contentOf("paint", 0));
    }
    startWith(full);
    mainController().addItemsToTable({{"tool:0", 1}}, false);
    harness.input.onPendingContentTap();
    EXPECT_TRUE(harness.journalHas("view.showMessage There is no space on the table."));
    // A refused tap must not use up the item, so it is still in the queue after the message.
    EXPECT_EQ(mainController().pendingContent().value()->size(), 1u);
}

TEST_F(BoardGameMoveEndTest, ACollectionEndsTheMoveOnce) {
    startWith({{{2, 3}, contentOf("xp-item", 1)}});
    harness.tap({2, 3});
    // The first tap selects and the second one collects. Counting between them means that the plus
    // one below belongs to the collection alone.
    const std::size_t moveEnds = countOf("view.onMoveEnd");
    harness.tap({2, 3});
    EXPECT_EQ(harness.itemAt({2, 3}), "");
    EXPECT_EQ(countOf("view.onMoveEnd"), moveEnds + 1);
    EXPECT_EQ(harness.mechanics().getSelectedCell(), nullptr);
    EXPECT_EQ(savedItemAt({2, 3}), "");
}

// Each of the three taps runs into the failing renderer lookup and is logged, giving three handled
// exceptions, yet the reload is requested by one of them. The failed touches must also be closed,
// or the input would go on treating a finger as down.
TEST_F(BoardGameMoveEndTest, AFailingTouchReloadsTheGameOnlyOnce) {
    startWith({{{2, 3}, contentOf("tool", 1)}});
    harness.view.failRendererLookups = true;
    harness.tap({2, 3});
    harness.tap({2, 3});
    harness.tap({2, 3});
    harness.view.failRendererLookups = false;
    EXPECT_EQ(countOf("services.reload"), 1u);
    EXPECT_EQ(log.count("[MergeGameRunner] handled exception"), 3);
    EXPECT_FALSE(harness.input.isTouchActive());
}

TEST_F(BoardGameMoveEndTest, ItemsATaskTookLeaveTheRunningBoard) {
    startWith({{{2, 3}, contentOf("tool", 1)}, {{3, 3}, contentOf("tool", 1)}, {{4, 3}, contentOf("paint", 0)}});
    const crypto::Guid before = revision();
    // Names (2, 3) and (4, 3), both as tool:1. An entry takes effect when the cell really holds
    // that item: (2, 3) does and is emptied, (4, 3) holds a paint and is skipped. The tool on (3,
    // 3) matches by kind but isn't named, so it stays.
    mainController().useMergeItems({{{2, 3}, contentOf("tool", 1)->item}, {{4, 3}, contentOf("tool", 1)->item}}, true);
    EXPECT_EQ(harness.itemAt({2, 3}), "");
    EXPECT_EQ(harness.itemAt({3, 3}), "tool:1");
    EXPECT_EQ(harness.itemAt({4, 3}), "paint:0") << "a cell holding another item stays";
    EXPECT_NE(revision(), before);
    EXPECT_EQ(savedItemAt({4, 3}), "paint:0");
}

TEST_F(BoardGameMoveEndTest, FinishedTaskItemsFlyAwayAndTheMoveEnds) {
    startWith({{{2, 3}, contentOf("tool", 1)}, {{3, 3}, contentOf("tool", 1)}});
    const std::size_t moveEnds = countOf("view.onMoveEnd");
    // The second entry expects a paint on (3, 3), where a tool lies, so one item flies and the
    // other stays. The whole call still ends a single move, however many entries it was given.
    async::Task<> flights = harness.mechanics().flyAndRemoveItems(
        {{{{2, 3}, contentOf("tool", 1)->item}, {500.0f, 900.0f}}, {{{3, 3}, contentOf("paint", 0)->item}, {0, 0}}});
    // Runs the flights to their end; the checks below depend on the removal and the end of the
    // move having happened.
    loop.run(std::move(flights));
    EXPECT_EQ(harness.itemAt({2, 3}), "");
    EXPECT_EQ(harness.itemAt({3, 3}), "tool:1");
    EXPECT_TRUE(harness.journalHas("tool:1 destroy (500 900) overUi"));
    EXPECT_EQ(countOf("view.onMoveEnd"), moveEnds + 1);
}

TEST_F(BoardGameMoveEndTest, ResumingWhileGameTimeIsInvalidDoesNothing) {
    startWith({{{2, 3}, contentOf("tool", 1)}});
    const std::size_t moveEnds = countOf("view.onMoveEnd");
    BackendServerTime::game().markTimeAsInvalid();
    harness.game().onGameResume();
    EXPECT_EQ(countOf("view.onMoveEnd"), moveEnds);
    // Makes the game time valid again, so the second resume differs from the first in that one
    // respect and ends exactly one move.
    BackendServerTime::game().setBackendTime(BackendTime::Now().timestamp());
    harness.game().onGameResume();
    EXPECT_EQ(countOf("view.onMoveEnd"), moveEnds + 1);
}

// The item catalogue with one more chain: a producer that fills the free cells around it.
class SprinklerCatalogue : public IMergeItemsCatalogue {
public:
    // In milliseconds: the same constant sets the producer's refill time and later shifts the
    // device clock, so the wait is over exactly at the shift.
    static constexpr std::int64_t kRefill = 2000;

    // Builds a one-level group whose item makes two tool:0 per batch, matching its two fixed
    // entries, and then waits for the refill time.
    SprinklerCatalogue() {
        sprinkler_->id = "sprinkler";
        auto item = std::make_shared<MergeItem>();
        item->groupId = "sprinkler";
        item->mergeAbility = MergeAbility::NonMergeable;
        item->productionMode = ProductionMode::EmptySpaceProduction;
        item->productionRenewals = ProductionRenewals::TimeConstrained;
        item->productionItemsInBatch = 2;
        item->productionBatchRespawn = kRefill;
        item->producedItems = std::make_shared<MergeProducedItems>();
        item->producedItems->fixedItems = std::vector<ProducedFixedItem>{{"tool", 0, nullptr}, {"tool", 0, nullptr}};
        sprinkler_->items = {item};
        // Has to come last: it looks items up through this catalogue while the constructor is
        // still running, so the group must already hold its item.
        item->producedItems->generateProbabilityPairs(*this);
    }
    // The lookups answer for the sprinkler themselves and pass every other id on to the regular
    // list, so normal items keep their usual definitions.
    MergeItemGroupPtr getGroup(std::string_view groupId) const override {
        return groupId == "sprinkler" ? sprinkler_ : ItemsList::Instance().getGroup(groupId);
    }
    MergeItemPtr getItem(std::string_view groupId, std::int32_t level) const override {
        return groupId == "sprinkler" ? sprinkler_->getItemWithLevel(level)
                                      : ItemsList::Instance().getItem(groupId, level);
    }
    MergeItemPtr getItemBySerializationId(std::string_view id) const override {
        return id == "sprinkler:0" ? sprinkler_->items.front() : ItemsList::Instance().getItemBySerializationId(id);
    }
    std::vector<MergeItemPtr> getAllItems() const override {
        // The list is a local copy, so the extra item is added for this caller alone.
        std::vector<MergeItemPtr> all = ItemsList::Instance().getAllItems();
        all.push_back(sprinkler_->items.front());
        return all;
    }

private:
    MergeItemGroupPtr sprinkler_ = std::make_shared<MergeItemGroup>();
};

TEST_F(BoardGameMoveEndTest, AProducerThatActsBetweenMovesIsSavedAtOnce) {
    SprinklerCatalogue catalogue;
    // Declared after the catalogue and therefore destroyed before it, so the installed catalogue
    // stays alive for as long as it is in use. It must also precede contentOf, which needs the
    // sprinkler to be known.
    const test::ScopedCatalogue installed(catalogue);
    auto sprinkler = contentOf("sprinkler", 0);
    // No items left and a respawn that starts now mean a full refill has to pass before the next
    // batch.
    sprinkler->remainingItems = 0;
    sprinkler->lastItemRespawn = queue.serverTime.backendNow();
    startWith({{{3, 3}, sprinkler}, {{2, 2}, contentOf("paint", 0)}});
    harness.tap({3, 3});
    const std::size_t moveEnds = countOf("view.onMoveEnd");
    EXPECT_EQ(harness.itemAt({2, 3}), "") << "still waiting for its batch";

    // Moves the clock by the 2000 ms of one refill without really waiting; the frames that follow
    // give the producer its chance to act. Paint covers (2, 2), so the two tools land on (2, 3)
    // and (2, 4), free neighbours of the producer on (3, 3).
    queue.deviceClock.shiftWallClockMs(SprinklerCatalogue::kRefill);
    harness.input.onFrame();
    harness.input.onFrame();
    EXPECT_EQ(harness.itemAt({2, 3}), "tool:0");
    EXPECT_EQ(harness.itemAt({2, 4}), "tool:0");
    EXPECT_EQ(countOf("view.onMoveEnd"), moveEnds) << "no move ended";
    EXPECT_EQ(savedItemAt({2, 3}), "tool:0") << "the saved board holds what the producer made";
    EXPECT_EQ(savedItemAt({2, 4}), "tool:0");
}

TEST_F(BoardGameMoveEndTest, ADestroyedGameNoLongerReachesItsViewOrMechanics) {
    startWith({{{2, 3}, contentOf("tool", 1)}});
    harness.game().destroy();
    // Cleared after destroy, so lines written by the teardown don't count. What follows tries four
    // ways in, a pending item, a level change, a tap and a frame, and none may leave a line.
    harness.journal.clear();
    mainController().addItemsToTable({{"tool:0", 1}}, false);
    setPlayerLevel(2);
    harness.tap({2, 3});
    harness.input.onFrame();
    EXPECT_TRUE(harness.journal.empty());
    EXPECT_FALSE(harness.game().isRunning());
}

}  // namespace
}  // namespace bw
