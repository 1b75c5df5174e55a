/*
 * Covers two parts of the task panel's view on a layout built without a board: the coin flights
 * and the pocket for pending items. The flight test swaps in a viewer that records amounts and
 * completes at once, so flyCoins can be checked without running frames. The pocket test adds the
 * widget and reads its parent, order and visibility.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board_scene/scene/task_panel_layout.h"
#include "platform/engine/game_object.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

// Counts the coin flights it is asked for; each is done at once.
class CountingFlights final : public ISceneFlyAnimationViewer {
public:
    async::Task<> startAnimation(std::int32_t amount, IConsumablePrizeDestination&,
                                 SceneAnimationViewerParams) override {
        flights.push_back(amount);
        // A completed task lets flyCoins finish within the same call, which the isCompleted check
        // relies on.
        return async::Task<>::completed();
    }
    async::Task<> startReverseAnimation(std::int32_t, IConsumablePrizeDestination&,
                                        SceneAnimationViewerParams) override {
        return async::Task<>::completed();
    }
    void setParentDepth(int) override {}
    void startItemsAnimation(const std::vector<std::string>&, ItemsFlyViewerParams) override {}

    std::vector<std::int32_t> flights;
};

// The task panel as laid out, without a running board.
class TasksViewTest : public test::EngineFixture {
protected:
    TasksViewTest() : view_(addTasksView(*engine::GameObject::create("Root"), 0.0f, 0.0f)) {}

    TasksView& view_;
    CountingFlights flights_;
    ConsumablePrizeDestination coins_;
};

TEST_F(TasksViewTest, OnlyCreditedCoinsFlyAndOnlyWithADestination) {
    struct Case {
        const char* name;
        std::int32_t coins;
        bool withDestination;
        std::vector<std::int32_t> flights;
    };
    const Case cases[] = {
        {.name = "fifty coins", .coins = 50, .withDestination = true, .flights = {50}},
        {.name = "no coins", .coins = 0, .withDestination = true, .flights = {}},
        {.name = "no coins destination on the scene", .coins = 50, .withDestination = false, .flights = {}},
    };
    view_.flyViewer = &flights_;
    for (const Case& c : cases) {
        // The recorder is shared by the rows, so the 50 left by the first must go before the
        // second expects an empty list.
        flights_.flights.clear();
        view_.coinsDestination = c.withDestination ? &coins_ : nullptr;
        async::Task<> flight = view_.flyCoins(c.coins, {});
        // Rows without a flight must also return a completed task, or code awaiting it would hang.
        EXPECT_TRUE(flight.isCompleted()) << c.name;
        EXPECT_EQ(flights_.flights, c.flights) << c.name;
    }
}

TEST_F(TasksViewTest, ThePocketIsThePanelsDefaultWidgetAtTheHeadOfItsTable) {
    PendingContentView& pocket = addPendingContent(view_);
    ASSERT_EQ(view_.defaultWidgets.size(), 1u);
    EXPECT_EQ(view_.defaultWidgets.front().get(), &pocket);
    EXPECT_EQ(pocket.transform().parent(), &view_.table->transform());
    EXPECT_EQ(view_.table->gameObject().child(0), &pocket.gameObject());
    // Drawing order is separate from the place in the table: the pocket is child 0 and still needs
    // an order above 10.
    EXPECT_GT(pocket.order(), 10) << "above every task row";
    step(2);
    EXPECT_FALSE(pocket.isShown()) << "hidden until an item waits";
    // Hiding is done by scale, so the node itself stays in the table at zero size.
    EXPECT_FLOAT_EQ(pocket.node->getScale().x, 0.0f);
}

}  // namespace
}  // namespace bw
