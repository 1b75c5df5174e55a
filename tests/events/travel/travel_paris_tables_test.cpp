/*
 * Checks the Paris trip's fixed tables and the task maker that turns them into tasks. The table
 * tests follow a chain's place to a complexity level, that level to its recipe of slots and
 * prizes, and each board code to a cell. The task maker tests then run recipes with a scripted
 * random source, so that the chosen items are known, and follow a status from its start through
 * finished tasks. The fixture installs a catalogue with the Paris groups before it builds the
 * links through which the maker creates items.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "events/framework/event_groups_catalogue.h"
#include "events/travel/travel_event_task_maker.h"
#include "events/travel/travel_world_event_manager.h"
#include "events/travel/travel_world_event_rules.h"
#include "events/travel/travel_world_paris_groups.h"
#include "events/travel/travel_world_paris_tasks.h"
#include "game/content/catalogue/items_list.h"
#include "support/board/board_fixture.h"

namespace bw {
namespace {

using P = TravelWorldParis;

// These three helpers build "group:level" ids in the form that serializeId() gives, so expected
// lists can be compared directly with ids read from the tables.
std::string d(int level) {
    return std::string(P::kDesserts) + ":" + std::to_string(level);
}
std::string f(int level) {
    return std::string(P::kFashion) + ":" + std::to_string(level);
}
std::string c(int level) {
    return std::string(P::kFilming) + ":" + std::to_string(level);
}

// Places count from 0 within a chain, and `level` is an index into complexityLevels.
struct LevelCase {
    int chain;
    int place;
    int level;
};

class TravelChainLevelsTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(TravelChainLevelsTest, EachPlaceOfAChainUsesItsLevelAndPlacesPastTheEndTheLast) {
    const TravelEventTasks tasks = P::getTasks();
    const LevelCase& expected = GetParam();
    const std::int32_t* level = tasks.chains.at(expected.chain).levelAt(expected.place);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(*level, expected.level);
    // Compares addresses, not contents: recipeFor has to point at the element inside this very
    // `tasks` object. Such a pointer is valid only as long as `tasks` lives and its levels are not
    // reallocated.
    EXPECT_EQ(tasks.recipeFor(expected.chain, expected.place), &tasks.complexityLevels.at(expected.level));
}

INSTANTIATE_TEST_SUITE_P(
    Paris, TravelChainLevelsTest,
    ::testing::Values(LevelCase{0, 0, 0}, LevelCase{0, 1, 1}, LevelCase{0, 2, 2}, LevelCase{0, 3, 2},
                      LevelCase{0, 4, 9}, LevelCase{0, 6, 4}, LevelCase{0, 8, 8}, LevelCase{0, 11, 7},
                      LevelCase{0, 14, 5}, LevelCase{0, 15, 5}, LevelCase{0, 100, 5}, LevelCase{1, 0, 3},
                      LevelCase{1, 1, 7}, LevelCase{1, 4, 9}, LevelCase{1, 6, 6}, LevelCase{1, 10, 8},
                      LevelCase{1, 12, 8}, LevelCase{1, 13, 8}, LevelCase{2, 0, 8}, LevelCase{2, 1, 2},
                      LevelCase{2, 3, 4}, LevelCase{2, 5, 7}, LevelCase{2, 6, 9}, LevelCase{2, 7, 1},
                      LevelCase{2, 8, 5}, LevelCase{2, 10, 6}, LevelCase{2, 11, 6}, LevelCase{2, 40, 6}));

TEST(TravelChainsTest, ThreeChainsOfTheirFullLengthsAndNoFourth) {
    const TravelEventTasks tasks = P::getTasks();
    ASSERT_EQ(tasks.chains.size(), 3u);
    EXPECT_EQ(tasks.chains[0].taskLevels.size(), 15u);
    EXPECT_EQ(tasks.chains[1].taskLevels.size(), 13u);
    EXPECT_EQ(tasks.chains[2].taskLevels.size(), 11u);
    // A chain index out of range, on either side, gives null. This differs from a place past the
    // end, which falls back to the chain's last level.
    EXPECT_EQ(tasks.recipeFor(3, 0), nullptr);
    EXPECT_EQ(tasks.recipeFor(-1, 0), nullptr);
    EXPECT_EQ(tasks.complexityLevels.size(), 10u);
}

// A complexity level as the table gives it: its slots' serialize ids, the amount per pick, the prize slots.
struct RecipeCase {
    int level;
    // The outer list holds slots that are all asked for, the inner list the alternatives of one
    // slot. Level 1, {{d(3), d(4)}, {d(2)}}, asks for one of d(3) or d(4) and for d(2) as well.
    std::vector<std::vector<std::string>> requirements;
    int amount;
    std::vector<std::vector<std::string>> prizes;
};

std::vector<std::vector<std::string>> idsOf(const std::vector<std::vector<MergeItemId>>& slots) {
    std::vector<std::vector<std::string>> ids;
    for (const auto& slot : slots) {
        // The inner list is added before its ids are, so an empty slot would still keep its
        // position in the result.
        ids.emplace_back();
        for (const MergeItemId& id : slot) ids.back().push_back(id.serializeId());
    }
    return ids;
}

class TravelRecipesTest : public ::testing::TestWithParam<RecipeCase> {};

TEST_P(TravelRecipesTest, EachComplexityLevelAsksAndGivesItsSlots) {
    const RecipeCase& expected = GetParam();
    const TravelEventTasks tasks = P::getTasks();
    const TravelTaskOptions& recipe = tasks.complexityLevels.at(expected.level);
    // The comparison depends on order, both of the slots and of the alternatives inside a slot.
    // The order matters because a scripted pick is an index into a slot's candidates.
    EXPECT_EQ(idsOf(recipe.possibleRequirements), expected.requirements);
    EXPECT_EQ(recipe.itemsAmount, expected.amount);
    EXPECT_EQ(idsOf(recipe.prizes), expected.prizes);
}

INSTANTIATE_TEST_SUITE_P(Paris, TravelRecipesTest,
                         ::testing::Values(RecipeCase{0, {{d(1), d(2)}}, 1, {{"event-prize:0"}}},
                                           RecipeCase{1, {{d(3), d(4)}, {d(2)}}, 1, {{c(0)}}},
                                           RecipeCase{2, {{d(3), d(4)}}, 2, {{c(0)}}},
                                           RecipeCase{3, {{f(2)}}, 1, {{c(0)}}},
                                           RecipeCase{4, {{d(5), d(6)}, {f(4), f(5)}}, 1, {{c(1)}}},
                                           RecipeCase{5, {{d(6), d(7), f(5), f(6)}}, 1, {{c(1)}}},
                                           RecipeCase{6, {{d(6), d(7)}, {f(5), f(6)}}, 1, {{c(1)}}},
                                           RecipeCase{7, {{f(4), f(5)}, {d(2)}, {d(2)}, {d(2)}}, 1, {{c(0)}}},
                                           RecipeCase{8, {{d(2), d(3)}, {f(2), f(3)}}, 1, {{c(0)}}},
                                           RecipeCase{9, {{f(3), f(4)}, {f(2)}}, 1, {{c(0)}}}));

struct CellCase {
    int x;
    int y;
    std::string code;
};

class TravelBoardCellsTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(TravelBoardCellsTest, EveryCellHoldsItsItemAndWeb) {
    const CellCase& expected = GetParam();
    // The board is stored row by row, so y comes before x.
    EXPECT_EQ(P::kBoard.at(expected.y).at(expected.x), expected.code);
    const auto cell = P::readCell(expected.code);
    ASSERT_EQ(cell.has_value(), expected.code != "-");
    // The code "-" has no cell behind it, so there are no fields to compare.
    if (!cell) return;
    // The second character is the level digit, and a third character marks the cell as blocked.
    // "T1*" is level 1 and blocked; "P0" has only two characters, so it is level 0 and free.
    EXPECT_EQ(cell->level, expected.code[1] - '0');
    EXPECT_EQ(cell->blocked, expected.code.size() == 3);
}

// Spells out the 9 rows of 7 codes again, independently of kBoard, so that a changed cell fails
// under its own coordinates. Rows are indexed without bounds checks, so each one must keep its 7
// entries.
std::vector<CellCase> parisCells() {
    const std::vector<std::vector<std::string>> rows = {
        {"S0*", "T1*", "-", "T0*", "T1*", "B0*", "B0*"},   {"-", "B0*", "B0*", "T1*", "T0*", "B1*", "X0*"},
        {"T0*", "B1*", "T1*", "S0*", "T0*", "B0*", "S0*"}, {"-", "S0*", "P0*", "T0*", "T0*", "T0*", "S0*"},
        {"S0*", "B0*", "T1*", "P0", "P1", "B1*", "B0*"},   {"S0*", "S0*", "T1*", "S0*", "T0*", "T0*", "S0*"},
        {"P0*", "T0*", "B0*", "T0*", "S0*", "S0*", "T1*"}, {"X1*", "X1*", "B0*", "-", "T1*", "S0*", "S0*"},
        {"X0*", "B0*", "T1*", "P0*", "T0*", "-", "S0*"}};
    std::vector<CellCase> cells;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 7; ++x) cells.push_back({x, y, rows[y][x]});
    return cells;
}

INSTANTIATE_TEST_SUITE_P(Paris, TravelBoardCellsTest, ::testing::ValuesIn(parisCells()));

TEST(TravelBoardTest, TheBoardsTotalsAndItsTwoFreePlanes) {
    std::map<std::string, int> totals;
    for (const auto& row : P::kBoard)
        for (std::string_view code : row) ++totals[std::string(code)];
    // The counts add up to 63, which is 9 rows of 7. Comparing whole maps also fails on a code
    // that is not listed here.
    const std::map<std::string, int> expected{{"S0*", 15}, {"T0*", 12}, {"B0*", 10}, {"T1*", 9}, {"P0*", 3}, {"B1*", 3},
                                              {"X0*", 2},  {"X1*", 2},  {"P0", 1},   {"P1", 1},  {"-", 5}};
    EXPECT_EQ(totals, expected);
    const auto plane = P::readCell(P::kBoard[4][3]);
    const auto bigPlane = P::readCell(P::kBoard[4][4]);
    ASSERT_TRUE(plane && bigPlane);
    EXPECT_EQ(plane->groupId, P::kPlane);
    EXPECT_FALSE(plane->blocked);
    EXPECT_EQ(bigPlane->level, 1);
    EXPECT_FALSE(bigPlane->blocked);
    EXPECT_FALSE(P::readCell("Q0").has_value()) << "an unknown letter is no cell";
}

TEST(TravelFlashSaleTest, TheThreeEventItemsInTheirAmounts) {
    // Vector equality fixes the order of the three entries as well as their amounts.
    EXPECT_EQ(P::itemsForFlashSale(), (std::vector<MergeItemQuantity>{{"event-france-plane-creator:0", 4},
                                                                      {"event-france-bags-creator:0", 5},
                                                                      {"event-france-sightseeings-creator:2", 5}}));
}

TEST(TravelIntervalTest, BelowTwentyRemainingStoryTasksTheIntervalIsAnHourElseThreeDays) {
    EXPECT_EQ(TravelWorldEventRules::minInterval(0), 3'600'000);
    // The values 19 and 20 sit on the two sides of the threshold, and 20 itself already gets the
    // long interval. Times are in milliseconds: 72 * 3'600'000 = 259'200'000.
    EXPECT_EQ(TravelWorldEventRules::minInterval(19), 3'600'000);
    EXPECT_EQ(TravelWorldEventRules::minInterval(20), 259'200'000);
    EXPECT_EQ(TravelWorldEventRules::minInterval(400), 259'200'000);
}

// The task maker over the game's catalogue with the Paris groups.
class TravelTaskMakerTest : public ::testing::Test {
protected:
    // The links receive an empty task list, so the tests run without a current link; the prize
    // placeholder test depends on that.
    TravelTaskMakerTest() { links.onTasksChange({}); }

    // The random source lives in the fixture so that it outlasts the returned maker. Another call
    // destroys the previous source, so finish with one maker before asking for the next. With an
    // empty script, the expectations below count on the first eligible candidate being taken.
    TravelEventTaskMaker maker(std::deque<std::int32_t> picks) {
        random = std::make_unique<test::ScriptedRandomSource>(std::move(picks));
        return TravelEventTaskMaker(
            tasks, [this](const MergeItemId& id) { return links.createItemFromPlaceholder(id); }, *random);
    }
    // Builds a status with one task per id, each asking for a single item. It serves as the set of
    // ids that other tasks already ask for.
    static MergeEventStatus asking(const std::vector<std::string>& ids) {
        MergeEventStatus status;
        for (const std::string& id : ids) {
            MergeEventTaskInfo task;
            task.taskId = 5;
            task.mergeItems = {{id, 1}};
            status.tasks.push_back(task);
        }
        return status;
    }

    // The order of these members matters: the catalogue has to exist before it is installed, and
    // the links and tasks are built after that. Destruction runs in reverse, so `installed` goes
    // before the catalogue it was given.
    EventGroupsCatalogue catalogue{ItemsList::Instance(), travelWorldParisGroups()};
    test::ScopedCatalogue installed{catalogue};
    TravelWorldEventManager links;
    TravelEventTasks tasks = P::getTasks();
    std::unique_ptr<test::ScriptedRandomSource> random;
};

TEST_F(TravelTaskMakerTest, LevelSevenAsksThreeOfOneDessertInOneEntryBesideOneFashionItem) {
    // The scripted 1 selects f(5) from {f(4), f(5)}. The three {d(2)} slots have one candidate
    // each, and their amounts merge into a single entry: 1 + 1 + 1 = 3.
    const auto task = maker({1}).createTaskWithOption(tasks.complexityLevels[7], {});
    ASSERT_TRUE(task);
    EXPECT_EQ(task->mergeItems, (std::vector<MergeItemQuantity>{{f(5), 1}, {d(2), 3}}));
    EXPECT_EQ(task->prizeItems, (std::vector<MergeItemQuantity>{{c(0), 1}}));
}

TEST_F(TravelTaskMakerTest, LevelTwoAsksTwoOfOneDessert) {
    // The amount multiplies one pick and does not cause a second one: index 0 of {d(3), d(4)}
    // gives d(3), asked for twice.
    const auto task = maker({0}).createTaskWithOption(tasks.complexityLevels[2], {});
    ASSERT_TRUE(task);
    EXPECT_EQ(task->mergeItems, (std::vector<MergeItemQuantity>{{d(3), 2}}));
}

TEST_F(TravelTaskMakerTest, ASlotAvoidsWhatOtherTasksAskUnlessItHasNothingElse) {
    // The pick indexes the candidates that remain after filtering. As d(3) is already asked for,
    // only d(4) is left, and index 0 means d(4); on the unfiltered slot it would have been d(3).
    const auto avoided = maker({0}).chooseTaskItems(
        {{TravelEventTaskBuilder::item(P::kDesserts, 3), TravelEventTaskBuilder::item(P::kDesserts, 4)}},
        asking({d(3)}), 1);
    ASSERT_TRUE(avoided);
    EXPECT_EQ(*avoided, (std::vector<MergeItemQuantity>{{d(4), 1}})) << "the only fresh candidate";

    // With both ids taken, the filter would leave nothing, so the whole slot is used again and
    // index 1 is d(4).
    const auto again = maker({1}).chooseTaskItems(
        {{TravelEventTaskBuilder::item(P::kDesserts, 3), TravelEventTaskBuilder::item(P::kDesserts, 4)}},
        asking({d(3), d(4)}), 1);
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, (std::vector<MergeItemQuantity>{{d(4), 1}})) << "every id asked: one of all is asked again";
}

TEST_F(TravelTaskMakerTest, MissingItemsAreSkippedAndARecipeWithoutOneYieldsNoTask) {
    TravelTaskOptions missing;
    // Neither slot can produce an item: one names an unknown group, the other a level that the
    // desserts do not have. With nothing left to ask for, there is no task.
    missing.possibleRequirements = {{TravelEventTaskBuilder::item("no-such-group", 0)},
                                    {TravelEventTaskBuilder::item(P::kDesserts, 99)}};
    missing.prizes = {{TravelEventTaskBuilder::item(P::kFilming, 0)}};
    EXPECT_FALSE(maker({}).createTaskWithOption(missing, {}));
    // One usable slot is enough: the two unusable ones stay in the recipe and are skipped, and the
    // task asks for d(1) alone.
    missing.possibleRequirements.push_back({TravelEventTaskBuilder::item(P::kDesserts, 1)});
    const auto task = maker({}).createTaskWithOption(missing, {});
    ASSERT_TRUE(task);
    EXPECT_EQ(task->mergeItems, (std::vector<MergeItemQuantity>{{d(1), 1}}));
    missing.prizes = {{TravelEventTaskBuilder::item("no-such-group", 0)}};
    EXPECT_FALSE(maker({}).createTaskWithOption(missing, {})) << "no prize, no task";
}

TEST_F(TravelTaskMakerTest, ThePrizePlaceholderIsTheLinksGeneratorWithOrWithoutACurrentLink) {
    const auto withoutLink =
        maker({}).choosePrizeItems({{TravelEventTaskBuilder::item(TravelEventTasks::ID_PrizePlaceholder, 1)}});
    ASSERT_TRUE(withoutLink);
    EXPECT_EQ(*withoutLink, (std::vector<MergeItemQuantity>{{c(1), 1}})) << "through the last link";
    // Prizes are not merged the way asked items are. Two equal prize slots give two entries,
    // whereas level 7's three {d(2)} slots end up as one.
    const auto twice = maker({}).choosePrizeItems(
        {{TravelEventTaskBuilder::item(P::kFilming, 0)}, {TravelEventTaskBuilder::item(P::kFilming, 0)}});
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->size(), 2u) << "the same prize twice is two entries";
}

TEST_F(TravelTaskMakerTest, AFreshStatusHasTheFirstTaskOfEveryChainOnDistinctItems) {
    // The maker stores the start time it is given and does not read the clock, so the test can
    // expect exactly 1000 back.
    const MergeEventStatus status = maker({}).startStatus(P::ID, BackendTime::createFromBackendTime(1000));
    EXPECT_EQ(status.eventId, P::ID);
    EXPECT_TRUE(status.isActive);
    EXPECT_EQ(status.startTime.asBackendTime(), 1000);
    EXPECT_FALSE(status.buyOutTime.isTimeSet());
    EXPECT_TRUE(status.prizesWon.empty());
    ASSERT_EQ(status.tasks.size(), 3u);
    for (int chain = 0; chain < 3; ++chain) {
        EXPECT_EQ(status.tasks[chain].taskId, chain);
        EXPECT_EQ(status.tasks[chain].taskSequenceId, 0);
    }
    // Tasks are made in chain order, each avoiding what the earlier ones ask. The first places are
    // levels 0, 3 and 8. Level 0 takes d(1) and level 3 takes f(2). Level 8 then chooses from
    // {d(2), d(3)} and {f(2), f(3)}: d(2) is still fresh, but f(2) is taken, so f(3) is used.
    EXPECT_EQ(status.tasks[0].mergeItems, (std::vector<MergeItemQuantity>{{d(1), 1}}));
    EXPECT_EQ(status.tasks[0].prizeItems, (std::vector<MergeItemQuantity>{{c(0), 1}}));
    EXPECT_EQ(status.tasks[1].mergeItems, (std::vector<MergeItemQuantity>{{f(2), 1}}));
    EXPECT_EQ(status.tasks[2].mergeItems, (std::vector<MergeItemQuantity>{{d(2), 1}, {f(3), 1}}))
        << "level 8 avoids the items chains 0 and 1 ask";
}

TEST_F(TravelTaskMakerTest, AFinishedTaskAddsItsPrizeAndPutsTheChainsNextTaskInItsPlace) {
    MergeEventStatus status = maker({}).startStatus(P::ID, BackendTime::createFromBackendTime(0));
    // Two of the same prize are already won, so the finished task's c(0) has to raise that entry
    // to 3 instead of adding a second entry.
    status.prizesWon = {{c(0), 2}};
    const MergeEventTaskInfo finished = status.tasks[0];
    const MergeEventStatus next = maker({}).statusAfterFinish(status, finished);
    EXPECT_EQ(next.prizesWon, (std::vector<MergeItemQuantity>{{c(0), 3}}));
    ASSERT_EQ(next.tasks.size(), 3u);
    // The finished task is removed and its successor is appended, so chains 1 and 2 move up to
    // indexes 0 and 1. After the first finish a task's index no longer tells its chain; taskId
    // does.
    EXPECT_EQ(next.tasks[2].taskId, 0);
    EXPECT_EQ(next.tasks[2].taskSequenceId, 1);
    EXPECT_EQ(next.tasks[2].prizeItems, (std::vector<MergeItemQuantity>{{c(0), 1}})) << "level 1's prize";
    EXPECT_EQ(next.tasks[0].taskId, 1);
    EXPECT_EQ(next.tasks[1].taskId, 2);
}

TEST_F(TravelTaskMakerTest, FinishingTheLastPlaceOfAChainRepeatsItsLastLevel) {
    MergeEventStatus status;
    MergeEventTaskInfo last;
    last.taskId = 0;
    // Place 14 is the last of chain 0's 15. The sequence id keeps counting to 15 while the level
    // stays at 5, whose single slot {d(6), d(7), f(5), f(6)} gives d(6) as its first candidate.
    last.taskSequenceId = 14;
    status.tasks = {last};
    const MergeEventStatus next = maker({}).statusAfterFinish(status, last);
    ASSERT_EQ(next.tasks.size(), 1u);
    EXPECT_EQ(next.tasks[0].taskSequenceId, 15);
    EXPECT_EQ(next.tasks[0].mergeItems, (std::vector<MergeItemQuantity>{{d(6), 1}})) << "level 5 again";
    EXPECT_EQ(next.tasks[0].prizeItems, (std::vector<MergeItemQuantity>{{c(1), 1}}));
}

}  // namespace
}  // namespace bw
