/*
 * Runs the main board with a switchable table event and checks how its generators are placed and
 * its items cleared. The event sits in the main table's static event list before the game starts;
 * the start and each later endMove run a pass that acts on the event's flags. Results are read
 * from the live board, the inventory, the saved board and the harness journal. What the event
 * answers about generators being added or removed reflects what the last pass found, not what it
 * then did, so it can lag by one pass.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/board/game/i_table_event.h"
#include "game/board/game/merge_table_events_logic.h"
#include "game/board/model/merge_items_catalogue.h"
#include "game/board/tables/main_table_builder.h"
#include "support/board/board_game_fixture.h"

namespace bw {
namespace {

using test::contentOf;

// A table event whose state the test sets; a generator listed twice is wanted twice.
class SwitchedTableEvent : public ITableEvent {
public:
    void init(MergeGameRunner& /*runner*/) override { ++inits; }
    bool isEventActive() override { return active; }
    bool canFinishEvent() override { return finished; }
    // Asking clears the flag, so one expiry is reported once and a later pass does not clear the
    // new generator again.
    bool isEventItemsExpired() override { return std::exchange(expired, false); }
    // Ids are resolved anew on each call, so a test may change the list before the start.
    // Duplicates are kept as separate entries, which is how a wanted count above one is expressed.
    std::vector<MergeItemPtr> eventGenerators() const override {
        std::vector<MergeItemPtr> items;
        for (const std::string& id : generators)
            items.push_back(MergeItemsCatalogue::current().getItemBySerializationId(id));
        return items;
    }

    bool active = true;
    bool finished = false;
    bool expired = false;
    std::vector<std::string> generators{"toolbox-creator:3"};
    int inits = 0;
};

// The main board of a fresh record with one table event in its list.
class TableEventsTest : public test::BoardGameFixture {
protected:
    // The event member is built before this body runs, and the list must hold it before startWith
    // brings up the game.
    TableEventsTest() { MainTableBuilder::mainTableEvents() = {event}; }
    // The list is static and outlives the fixture, so an entry left here would reach the next test
    // that builds a main board.
    ~TableEventsTest() override { MainTableBuilder::mainTableEvents().clear(); }

    // The end of a move that changed nothing.
    void endMove() { harness.mechanics().performInitialActions(); }
    // Looks at each cell of the 7 by 9 live board; the saved board is checked separately through
    // savedItemAt.
    std::size_t onBoard(const std::string& id) const {
        std::size_t count = 0;
        for (std::int32_t x = 0; x < 7; ++x) {
            for (std::int32_t y = 0; y < 9; ++y) count += harness.itemAt({x, y}) == id ? 1 : 0;
        }
        return count;
    }
    // Counts in the last table the controller published, matching the item and its level together
    // as "name:level".
    std::size_t inInventory(const std::string& id) {
        const auto& inventory = mainController().lastTable().value()->inventory;
        return static_cast<std::size_t>(std::count_if(
            inventory.begin(), inventory.end(), [&id](const auto& entry) { return entry->item->serializeId() == id; }));
    }
    // The journal keeps growing from the start of the game, so a test that measures one move
    // clears it first. Items taken out of the inventory do not add to this count.
    std::size_t destroyed() const {
        return static_cast<std::size_t>(
            std::count_if(harness.journal.begin(), harness.journal.end(),
                          [](const auto& line) { return line.find(" destroy ") != std::string::npos; }));
    }

    std::shared_ptr<SwitchedTableEvent> event = std::make_shared<SwitchedTableEvent>();
};

TEST_F(TableEventsTest, AGameStartGivesTheMainBoardsEventsTheRunnerOnce) {
    startWith({});
    EXPECT_EQ(event->inits, 1);
    EXPECT_EQ(mainController().tableEvents().size(), 1u);
}

// With two copies wanted and one on the board, placed is 2 - 1 - inInventory: 1 for an empty
// inventory, 0 when it holds a copy. allAddedAfterwards is true only when the first pass found
// nothing lacking.
struct ListedTwiceCase {
    std::string name;
    std::size_t inInventory;
    std::size_t placed;
    bool allAddedAfterwards;
};

class ProducerListedTwiceTest : public TableEventsTest, public ::testing::WithParamInterface<ListedTwiceCase> {};

TEST_P(ProducerListedTwiceTest, PlacesTheCopiesTheBoardAndInventoryLack) {
    event->generators = {"toolbox-creator:3", "toolbox-creator:3"};
    std::vector<MergeCellContentPtr> inventory;
    for (std::size_t i = 0; i < GetParam().inInventory; ++i) inventory.push_back(contentOf("toolbox-creator", 3));
    startWith({{{3, 3}, contentOf("toolbox-creator", 3)}}, inventory);
    EXPECT_EQ(onBoard("toolbox-creator:3"), 1 + GetParam().placed);
    EXPECT_EQ(event->areAllGeneratorsAdded(), GetParam().allAddedAfterwards)
        << "counted before the pass placed anything";
    // This pass finds both copies at its beginning, so it adds none and the answer turns true in
    // both cases.
    endMove();
    EXPECT_EQ(onBoard("toolbox-creator:3"), 1 + GetParam().placed) << "the next pass places no more";
    EXPECT_TRUE(event->areAllGeneratorsAdded());
}

INSTANTIATE_TEST_SUITE_P(Cases, ProducerListedTwiceTest,
                         ::testing::Values(ListedTwiceCase{"OneOnTheBoardNoneInTheInventory", 0, 1, false},
                                           ListedTwiceCase{"OneOnTheBoardOneInTheInventory", 1, 0, true}),
                         [](const ::testing::TestParamInfo<ListedTwiceCase>& info) { return info.param.name; });

TEST_F(TableEventsTest, AFullBoardPlacesNothingAndTheFirstFreeCellGetsTheGenerator) {
    // Rows 2 to 4 across 7 columns make 21 filled cells. That no generator appears shows the
    // remaining rows offer no place for one.
    test::BoardContents full;
    for (std::int32_t x = 0; x < 7; ++x) {
        for (std::int32_t y = 2; y <= 4; ++y) full.emplace_back(Point(x, y), contentOf("paint", 0));
    }
    startWith(full);
    EXPECT_EQ(onBoard("toolbox-creator:3"), 0u);
    EXPECT_FALSE(event->areAllGeneratorsAdded());
    EXPECT_EQ(savedItemAt({0, 2}), "paint:0") << "the move still saved the board";

    // Emptying the cell directly bypasses the game's mechanics, so the next pass is what fills it,
    // and {3, 3} is the only place it can choose.
    harness.game().currentTable().getCell({3, 3})->content = nullptr;
    endMove();
    EXPECT_EQ(harness.itemAt({3, 3}), "toolbox-creator:3");
    EXPECT_EQ(savedItemAt({3, 3}), "toolbox-creator:3");
}

TEST_F(TableEventsTest, AFinishedEventLeavesItsBlockedGeneratorAndClearsTheRestOfItsGroups) {
    event->active = false;
    event->finished = true;
    // tool and paint belong to the groups of toolbox-creator:3 and clothes does not. The tool:2 in
    // the inventory checks that clearing reaches beyond the board.
    startWith({{{1, 2}, contentOf("toolbox-creator", 3, BlockingLayerType::BlockedVisible)},
               {{2, 3}, contentOf("tool", 1)},
               {{4, 3}, contentOf("paint", 0)},
               {{5, 3}, contentOf("clothes", 0)}},
              {contentOf("tool", 2)});
    EXPECT_EQ(harness.itemAt({1, 2}), "toolbox-creator:3") << "blocked content stays";
    EXPECT_EQ(harness.itemAt({2, 3}), "");
    EXPECT_EQ(harness.itemAt({4, 3}), "");
    EXPECT_EQ(harness.itemAt({5, 3}), "clothes:0") << "another producer's group";
    EXPECT_EQ(inInventory("tool:2"), 0u);
    EXPECT_EQ(savedItemAt({2, 3}), "");
    EXPECT_FALSE(event->areAllGeneratorsRemoved()) << "this pass found some";
    EXPECT_FALSE(event->areAllGeneratorsAdded());
    endMove();
    // A blocked generator does not count as remaining; otherwise this answer could not turn true
    // while {1, 2} still holds one.
    EXPECT_TRUE(event->areAllGeneratorsRemoved()) << "only the blocked generator is left";
    EXPECT_EQ(harness.itemAt({1, 2}), "toolbox-creator:3");
}

TEST_F(TableEventsTest, AFinishedEventWithNothingLeftRemovesNothingAndDoesNotSaveForIt) {
    event->active = false;
    event->finished = true;
    startWith({{{2, 3}, contentOf("clothes", 0)}});
    // The start writes to the journal and may save, so the journal is cleared and the revision
    // taken only now, leaving the direct call below as the sole thing measured.
    harness.journal.clear();
    const crypto::Guid before = revision();
    MergeTableEventsLogic& logic = harness.game().tableEventsLogic();
    EXPECT_FALSE(logic.tryToRemoveTableEventsElements());
    EXPECT_EQ(revision(), before);
    EXPECT_EQ(destroyed(), 0u);
}

TEST_F(TableEventsTest, AnActiveEventWhoseItemsExpiredIsClearedThenGivenItsGeneratorInOneMove) {
    startWith({{{3, 3}, contentOf("toolbox-creator", 3)}, {{4, 3}, contentOf("tool", 0)}});
    ASSERT_TRUE(event->areAllGeneratorsAdded());
    // Clearing has to come before placing within the pass. The other way round, the old generator
    // would satisfy the wanted count and then be destroyed, leaving none. Two destroys are
    // expected, the generator and tool:0, and the newly placed copy brings the count back to one.
    event->expired = true;
    harness.journal.clear();
    endMove();
    EXPECT_EQ(harness.itemAt({4, 3}), "");
    EXPECT_EQ(onBoard("toolbox-creator:3"), 1u) << "the old one went, a new one came";
    EXPECT_EQ(destroyed(), 2u);
}

TEST_F(TableEventsTest, TwoGeneratorsOfOneGroupDestroyEachCellOnce) {
    event->active = false;
    event->finished = true;
    event->generators = {"toolbox-creator:3", "toolbox-creator:4"};
    // Both generators lead to the same group, so handling them one by one could touch these two
    // cells 2 × 2 = 4 times. The journal is not cleared here because the removal happens during
    // the start itself.
    startWith({{{2, 3}, contentOf("tool", 1)}, {{3, 3}, contentOf("toolbox-creator", 4)}}, {contentOf("paint", 0)});
    EXPECT_EQ(harness.itemAt({2, 3}), "");
    EXPECT_EQ(harness.itemAt({3, 3}), "");
    EXPECT_EQ(inInventory("paint:0"), 0u);
    EXPECT_EQ(destroyed(), 2u) << "each cell once, though both generators name its group";
}

}  // namespace
}  // namespace bw
