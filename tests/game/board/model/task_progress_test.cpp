/*
 * Puts one tool:2 and two paint:1 on the main board, then checks the progress and pop-up priority
 * worked out for tasks with different item needs and prices. The board stays the same throughout;
 * the cases vary the task and the coin balance. Progress is the number of met requirements over
 * their total, where a listed item is one requirement and a price adds one more.
 */
#include <gtest/gtest.h>

#include <optional>

#include "game/board/model/fixture_board_task.h"
#include "game/board/model/merge_items_catalogue.h"
#include "game/content/tasks/ser_task.h"
#include "game/content/tasks/task_controller_extensions.h"
#include "game/economy/wallet/coins_manager.h"
#include "screens/story/tasks/world_task_controller.h"
#include "support/board/tables_fixture.h"

namespace bw {
namespace {

// The task progress read from the main board's saved items and the player's coins.
class TaskProgressTest : public test::TablesFixture {
protected:
    TaskProgressTest() {
        startManagers();
        // On the playable rows, outside the clouds.
        MergeTable board(7, 9);
        board.getCell({2, 3})->content = item("tool", 2);
        board.getCell({3, 3})->content = item("paint", 1);
        board.getCell({4, 3})->content = item("paint", 1);
        mainController().setNewTable(board, PendingActionMode::SaveLater);
        controller.emplace("main", "main");
    }

    static MergeCellContentPtr item(std::string_view groupId, std::int32_t level) {
        return std::make_shared<MergeCellContent>(MergeItemsCatalogue::current().getItem(groupId, level));
    }

    // Made once the registry holds the main board.
    std::optional<WorldTaskController> controller;
};

TEST_F(TaskProgressTest, ProgressIsTheShareOfMetRequirements) {
    struct Case {
        const char* name;
        std::vector<MergeItemQuantity> items;
        std::int32_t price;
        std::int32_t coins;
        float progress;
    };
    // An item counts only when its full quantity is there: three paint:1 against the two on the
    // board give 0, not 2/3. Two met items with 99 of 100 coins give 2/3, as the price is the
    // third requirement. With no requirement at all the result is 0 rather than a division by
    // zero.
    const std::vector<Case> cases = {
        {.name = "neither items nor coins", .items = {}, .price = 0, .coins = 0, .progress = 0.0f},
        {.name = "all items, coins short: n/(n+1)",
         .items = {{"tool:2", 1}, {"paint:1", 2}},
         .price = 100,
         .coins = 99,
         .progress = 2.0f / 3},
        {.name = "one item, coins short", .items = {{"tool:2", 1}}, .price = 100, .coins = 0, .progress = 0.5f},
        {.name = "all items and coins",
         .items = {{"tool:2", 1}, {"paint:1", 2}},
         .price = 100,
         .coins = 100,
         .progress = 1.0f},
        {.name = "too few of an item", .items = {{"paint:1", 3}}, .price = 0, .coins = 0, .progress = 0.0f},
        {.name = "one of two items",
         .items = {{"paint:1", 1}, {"tool:3", 1}},
         .price = 0,
         .coins = 0,
         .progress = 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The coins manager is a singleton that keeps its balance between cases, so each case sets
        // its own.
        CoinsManager::Instance().setCoinsQuantity(c.coins);
        const test::FixtureBoardTask task(c.items, "task", c.price);
        EXPECT_FLOAT_EQ(TaskControllerExtensions::getFinishProgress(*controller, task), c.progress);
        EXPECT_EQ(TaskControllerExtensions::getTaskPopUpPriority(*controller, task),
                  task.getTaskPopUpPriority(c.progress));
    }
    // A story task with only a coin price gets priority 0 while the coins are short and 1 once
    // they cover it, here at exactly 100.
    SerTask story;
    story.setRequiresCoins(100);
    CoinsManager::Instance().setCoinsQuantity(0);
    EXPECT_EQ(TaskControllerExtensions::getTaskPopUpPriority(*controller, story), 0);
    CoinsManager::Instance().setCoinsQuantity(100);
    EXPECT_EQ(TaskControllerExtensions::getTaskPopUpPriority(*controller, story), 1);
}

}  // namespace
}  // namespace bw
