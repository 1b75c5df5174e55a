/*
 * Opens the inventory pop-up from a live board scene's button and checks its slots, its purchase
 * tile and its hand-over to the lesson. Each test builds a table with chosen stored items and
 * capacity, opens the board, then clicks in the pop-up. Results are read from both sides: the
 * slots the pop-up shows, and the stored items, capacity and crystals behind them. Clicks take
 * effect over later frames, so the loop is stepped before each check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_scene/inventory/inventory_pop_up.h"
#include "board_scene/inventory/inventory_pop_up_lesson.h"
#include "board_scene/scene/live_board_scene.h"
#include "game/board/game/merge_game_runner.h"
#include "game/board/game/merge_mechanics.h"
#include "game/board/tables/inventory_tutorial.h"
#include "platform/engine/game_object.h"
#include "shell/popups/pop_up_background.h"
#include "shell/scenes/game_scene.h"

namespace bw {
namespace {

// The inventory lesson's progress at a step the test sets.
class StepTutorial : public IInventoryTutorial {
public:
    // Public and mutable so that a test can change the step between two openings of the pop-up.
    std::int32_t step = kNotStarted;
    std::int32_t progressId() const override { return step; }
    // Does nothing, so the step stays where the test put it.
    void markAsFinished() override {}
};

// The inventory pop-up opened from the board scene's inventory button.
class InventoryPopUpTest : public test::LiveBoardScene {
protected:
    static MergeTable boardWith(std::vector<MergeCellContentPtr> stored, std::int32_t capacity = 3) {
        MergeTable board(7, 9);
        board.getCell({2, 3})->content = item("tool", 2);
        board.inventory = std::move(stored);
        board.inventoryCapacity = capacity;
        return board;
    }

    // Taps the inventory button and waits until its pop-up takes clicks.
    InventoryPopUp* openInventory() {
        scene->inventoryButton->button->onClick();
        // Waits for clicks to be accepted, since a slot or button tapped earlier might not react.
        // The null check covers frames in which no pop-up has been created yet.
        loop.stepUntil([&] {
            InventoryPopUp* popUp = lastOpened<InventoryPopUp>();
            return popUp != nullptr && popUp->canAcceptClicks();
        });
        return lastOpened<InventoryPopUp>();
    }
    static std::vector<std::string> shown(const InventoryPopUp& popUp) {
        std::vector<std::string> ids;
        for (const engine::Ref<InventoryCell>& cell : popUp.cells()) {
            // The content is read for Full cells alone; other cells give "-", so the result keeps
            // one entry per slot in display order.
            ids.push_back(cell->currentMode == InventoryCellType::Full ? cell->cellContent->item->serializeId() : "-");
        }
        return ids;
    }
    static bool tileShown(const InventoryPopUp& popUp) { return popUp.buyNewSlot->activeSelf(); }
    std::int32_t stored() const {
        // Counts the controller's items, not the pop-up's cells, so a test can tell a real change
        // from a mere redraw.
        return static_cast<std::int32_t>(
            scene->gameRunner()->mergeMechanics().inventoryController().itemsInInventory().value()->size());
    }
};

TEST_F(InventoryPopUpTest, ANewBoardShowsThreeEmptySlotsAndTheFourthForTwoCrystals) {
    // The table is given capacity 0, yet three slots appear: a new board starts from three, which
    // makes the slot on sale the fourth.
    ASSERT_TRUE(openBoard(boardWith({}, 0)));
    InventoryPopUp* popUp = openInventory();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->popUpBackground->popUpTitle->text(), "Inventory");
    EXPECT_EQ(shown(*popUp), (std::vector<std::string>{"-", "-", "-"}));
    EXPECT_EQ(popUp->cells()[2]->gameObject().name(), "InventorySlot-2");
    EXPECT_TRUE(tileShown(*popUp));
    EXPECT_EQ(popUp->buyNewSlotPrice->text(), "2");
}

TEST_F(InventoryPopUpTest, StoredItemsShowSortedAndATapPutsOneBackWhileAnEmptySlotDoesNothing) {
    // Stored as tool:3, paint:1, tool:0 but shown by group and then level, so slot indexes below
    // follow the sorted order: index 2 is tool:3 and index 3 is the empty fourth slot.
    ASSERT_TRUE(openBoard(boardWith({item("tool", 3), item("paint", 1), item("tool", 0)}, 4)));
    InventoryPopUp* popUp = openInventory();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(shown(*popUp), (std::vector<std::string>{"paint:1", "tool:0", "tool:3", "-"}));

    popUp->cells()[3]->slotButton->onClick();
    loop.step(5);
    EXPECT_EQ(stored(), 3) << "an empty slot does nothing";
    EXPECT_EQ(boardCount("tool:3"), 0);

    popUp->cells()[2]->slotButton->onClick();
    loop.step(30);
    EXPECT_EQ(stored(), 2);
    EXPECT_EQ(boardCount("tool:3"), 1) << "the item is back on the board";
    EXPECT_EQ(shown(*popUp), (std::vector<std::string>{"paint:1", "tool:0", "-", "-"}));
}

TEST_F(InventoryPopUpTest, OnAFullBoardATapShowsTheToastAndTheItemStaysStored) {
    MergeTable board = boardWith({item("paint", 1)});
    // Fills every cell that is still free and leaves the tool:2 in place, so the 7 by 9 board has
    // no room for a returned item.
    for (MergeCell& cell : board.cells()) {
        if (!cell.content) cell.content = item("paint", 0);
    }
    ASSERT_TRUE(openBoard(board));
    InventoryPopUp* popUp = openInventory();
    ASSERT_NE(popUp, nullptr);
    popUp->cells()[0]->slotButton->onClick();
    loop.step(5);
    EXPECT_EQ(lastToast(), InventoryPopUp::kNoSpaceText);
    EXPECT_EQ(stored(), 1);
    EXPECT_EQ(shown(*popUp)[0], "paint:1");
}

TEST_F(InventoryPopUpTest, ABoughtSlotIsChargedNamedByTheCapacityBeforeAndPricesTheNext) {
    ASSERT_TRUE(openBoard(boardWith({})));
    setCrystals(10);
    InventoryPopUp* popUp = openInventory();
    ASSERT_NE(popUp, nullptr);
    popUp->buyNewSlotButton->onClick();
    loop.step(10);
    // The fourth slot costs 2, so 10 crystals become 8, and the tile moves on to the fifth slot's
    // price of 6.
    EXPECT_EQ(crystals(), 8);
    EXPECT_EQ(popUp->cells().size(), 4u);
    EXPECT_EQ(popUp->buyNewSlotPrice->text(), "6");
    EXPECT_EQ(boards.mainController().inventoryController().currentCapacity().value(), 4);
}

TEST_F(InventoryPopUpTest, AtFortyNineTheLastSlotCostsOneHundredEightySixAndThenTheTileGivesWayToTheScroll) {
    ASSERT_TRUE(openBoard(boardWith({}, 49)));
    setCrystals(200);
    InventoryPopUp* popUp = openInventory();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->buyNewSlotPrice->text(), "186");
    // Taken before the purchase, because reaching the maximum enlarges the scroll area and the old
    // height is needed for comparison.
    const render::Vec2 clipBefore = popUp->scrollViewPanel->clipSize();
    popUp->buyNewSlotButton->onClick();
    loop.step(10);
    // 200 less the price of 186 leaves 14. The capacity goes from 49 to 50, the maximum, so the
    // tile disappears.
    EXPECT_EQ(crystals(), 14);
    EXPECT_EQ(popUp->cells().size(), 50u);
    EXPECT_FALSE(tileShown(*popUp));
    EXPECT_GT(popUp->scrollViewPanel->clipSize().y, clipBefore.y);
    EXPECT_EQ(popUp->scrollViewPanel->clipSize().y, popUp->fullScrollViewSize.y);
    EXPECT_EQ(popUp->scrollViewPanel->clipCentre().y, popUp->fullScrollViewCenter.y);

    // The tile is hidden by now, so the signal is raised directly to reach the handler's own check
    // for the maximum.
    popUp->signalOnBuyoutClick.invoke();
    loop.step(5);
    EXPECT_EQ(lastToast(), InventoryPopUp::kMaximumText);
    EXPECT_EQ(crystals(), 14) << "nothing is charged at the maximum";
}

TEST_F(InventoryPopUpTest, APlayerShortOfCrystalsBuysNothing) {
    ASSERT_TRUE(openBoard(boardWith({})));
    // One crystal is less than the price of 2, so neither the balance, the slots nor the capacity
    // may change.
    setCrystals(1);
    InventoryPopUp* popUp = openInventory();
    ASSERT_NE(popUp, nullptr);
    popUp->buyNewSlotButton->onClick();
    loop.step(90);
    EXPECT_EQ(crystals(), 1);
    EXPECT_EQ(popUp->cells().size(), 3u);
    EXPECT_EQ(boards.mainController().inventoryController().currentCapacity().value(), 3);
}

TEST_F(InventoryPopUpTest, TheLessonsPopUpHalfStartsOnTheFirstSlotOnlyAtItsStep) {
    ASSERT_TRUE(openBoard(boardWith({item("tool", 1)})));
    StepTutorial tutorial;
    IInventoryTutorial* const installed = InventoryTutorial::current();
    InventoryTutorial::install(&tutorial);
    std::vector<std::string> starts;
    // Replaces the lesson's start with a recorder. Comparing the runner's address proves that the
    // pop-up passes on the scene's own runner and not another one.
    InventoryPopUpLesson::install([&](MergeGameRunner& runner, InventoryCell& cell, InventoryPopUp&) {
        starts.push_back(cell.gameObject().name() + (&runner == scene->gameRunner() ? " on the board" : ""));
    });
    // The pop-up opens once per step. The first round must record nothing, so the single expected
    // entry comes from the round at kPopUpStep.
    for (const std::int32_t step : {IInventoryTutorial::kWaitingForFirstItem, InventoryPopUpLesson::kPopUpStep}) {
        tutorial.step = step;
        InventoryPopUp* popUp = openInventory();
        ASSERT_NE(popUp, nullptr);
        loop.stepUntil([&] { return popUp->fullyVisible(); });
        loop.step(2);
        // Hidden and stepped out before the next round, so that the second opening is a fresh one.
        popUp->hideInitiated();
        loop.step(30);
    }
    EXPECT_EQ(starts, (std::vector<std::string>{"InventorySlot-0 on the board"}));
    InventoryPopUpLesson::install(nullptr);
    InventoryTutorial::install(installed);
}

}  // namespace
}  // namespace bw
