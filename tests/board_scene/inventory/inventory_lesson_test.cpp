/*
 * Plays the inventory lesson through a live board scene: start, drop of an item on the inventory
 * button, opening of the pop-up, tap on the stored item. After each stage the tests compare three
 * things that must move together: the step kept in TutorialManager, the cells the input handler
 * still accepts, and the text of the visible overlay. Work is spread over frames, so the helpers
 * step the loop before anything is checked. A board has to be opened before the lesson starts,
 * because the lesson runs on the scene's game runner.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "board_scene/inventory/inventory_pop_up.h"
#include "board_scene/scene/live_board_scene.h"
#include "board_scene/tutorials/board_lessons.h"
#include "board_scene/tutorials/installed_board_lessons.h"
#include "board_scene/tutorials/lessons/merge_tutorial_inventory.h"
#include "board_scene/tutorials/tutorial.h"
#include "board_scene/tutorials/tutorial_manager.h"
#include "game/board/game/merge_game_runner.h"
#include "game/board/game/merge_mechanics.h"
#include "platform/engine/game_object.h"

namespace bw {
namespace {

using Points = std::optional<std::vector<Point>>;

// The inventory lesson on the board scene with its inventory pop-up, started as the scheduling starts it.
class InventoryLessonTest : public test::LiveBoardScene {
protected:
    // TutorialManager is a single instance shared by all tests in the process, so relogin runs
    // before and after each one to keep lesson progress from leaking between them.
    InventoryLessonTest() { TutorialManager::relogin(); }
    ~InventoryLessonTest() override { TutorialManager::relogin(); }

    // On the open rows two free items, the nearer to the inventory button at the bottom left, and a webbed one
    // nearer still; below them, under a cloud, the nearest of all.
    static MergeTable board() {
        MergeTable table(7, 9);
        table.getCell({1, 4})->content = item("tool", 2);
        table.getCell({6, 2})->content = item("paint", 1);
        MergeCellContentPtr webbed = item("tool", 1);
        webbed->blockingLayers = BlockingLayerType::BlockedVisible;
        table.getCell({0, 4})->content = webbed;
        table.getCell({0, 8})->content = item("tool", 3);
        table.inventoryCapacity = 3;
        return table;
    }

    TutorialProgress& progress() { return TutorialManager::Instance().inventory; }
    MergeMechanics& mechanics() { return scene->gameRunner()->mergeMechanics(); }
    // An empty optional means no restriction, so every cell reacts. A present but empty list means
    // the opposite: no cell reacts. Tests must not treat the two as equal.
    const Points& allowed() { return scene->gameRunner()->inputHandler().onlyClickPoints(); }
    std::size_t stored() { return mechanics().inventoryController().itemsInInventory().value()->size(); }

    void startLesson() {
        // The lesson is handed over with its progress already at 1; the two loop steps then let it
        // pick an item and show its first overlay, or finish if there is nothing to pick.
        progress().progressId = 1;
        BoardLessons::current().inventory(*scene->gameRunner(), progress());
        loop.step(2);
    }
    // The drop of a dragged item on the inventory button.
    void dropIntoInventory(Point cell) {
        // The drop is reported straight to the mechanics, without a simulated drag, so the cell
        // must hold the item at the time of the call.
        mechanics().triggerDropSpecial(cell, SpecialDropPoint::Inventory, Vector2());
        loop.step(5);
    }
    InventoryPopUp* openInventory() {
        scene->inventoryButton->button->onClick();
        // The pop-up may not exist in the first frames after the click, hence the null check.
        // Waiting for full visibility plus two steps gives the pop-up half of the lesson time to
        // show its text.
        loop.stepUntil([&] {
            InventoryPopUp* popUp = lastOpened<InventoryPopUp>();
            return popUp != nullptr && popUp->fullyVisible();
        });
        loop.step(2);
        return lastOpened<InventoryPopUp>();
    }
    void close(InventoryPopUp& popUp) {
        popUp.hideInitiated();
        loop.step(40);
    }
    // The text of the overlay showing over the board scene; empty when none shows.
    std::string shownText() const {
        std::string text;
        for (Tutorial* overlay : scene->gameObject().getComponentsInChildren<Tutorial>()) {
            // Hidden overlays stay among the children, so they are skipped here; if several were
            // visible, the last one found would win.
            if (!overlay->hidden && overlay->girl.label) text = overlay->girl.label->text();
        }
        return text;
    }

    // As a member it is built before the constructor body and destroyed after the destructor body,
    // so both relogin calls run while it exists.
    test::InstalledBoardLessons lessons_;
};

TEST_F(InventoryLessonTest, AnItemGoesIntoTheInventoryAndIsTappedBackOut) {
    ASSERT_TRUE(openBoard(board()));
    startLesson();
    EXPECT_TRUE(progress().isActive());
    EXPECT_EQ(progress().progressId, MergeTutorial_Inventory::kPointingStep);
    EXPECT_EQ(allowed(), (Points{std::vector<Point>{Point(1, 4)}}))
        << "the free item nearest to the button; the webbed one and the one under the cloud are no choice";
    EXPECT_EQ(shownText(), "You can add items to the inventory. Drag the object on the inventory icon.");

    dropIntoInventory({1, 4});
    ASSERT_EQ(stored(), 1u);
    EXPECT_EQ(progress().progressId, MergeTutorial_Inventory::kPopUpStep);
    // The list is present but empty: once the item is stored, the board takes no cell and the
    // inventory button is the way on.
    EXPECT_EQ(allowed(), (Points{std::vector<Point>{}}));
    EXPECT_EQ(shownText(), "Tap the inventory icon to see what you have there.");

    InventoryPopUp* popUp = openInventory();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(shownText(), "Tap the item to return it to the board.");
    EXPECT_EQ(allowed(), (Points{std::vector<Point>{}})) << "the board waits behind the pop-up";
    // The inventory holds a single item, so it sits in the first slot.
    popUp->cells().front()->slotButton->onClick();
    loop.step(5);
    EXPECT_EQ(stored(), 0u);
    EXPECT_TRUE(progress().isFinished());
    EXPECT_FALSE(TutorialManager::Instance().isTutorialActive());
    EXPECT_FALSE(allowed()) << "the board takes every cell again";
    EXPECT_EQ(shownText(), "");
}

TEST_F(InventoryLessonTest, ItemsStoredBeforeAndMovesOnTheBoardDoNotMoveTheLessonOn) {
    MergeTable table = board();
    // One of three places is taken beforehand, so the later drop still fits, and a lesson that
    // merely checked for a non-empty inventory would advance too early.
    table.inventory.push_back(item("paint", 0));
    ASSERT_TRUE(openBoard(table));
    startLesson();
    EXPECT_EQ(progress().progressId, MergeTutorial_Inventory::kPointingStep) << "the list delivered at the start";
    // Moves the pointed item to a free neighbouring cell; the lesson must stay at its step, and
    // the following drop has to start from {2, 4}.
    mechanics().triggerDrop({1, 4}, {2, 4});
    loop.step(5);
    EXPECT_EQ(progress().progressId, MergeTutorial_Inventory::kPointingStep) << "a move without a new stored item";
    dropIntoInventory({2, 4});
    EXPECT_EQ(progress().progressId, MergeTutorial_Inventory::kPopUpStep);
}

TEST_F(InventoryLessonTest, ClosingThePopUpWithoutTheTapLetsTheBoardGoAndTheNextOpeningRunsThePopUpHalf) {
    ASSERT_TRUE(openBoard(board()));
    startLesson();
    dropIntoInventory({1, 4});
    InventoryPopUp* popUp = openInventory();
    ASSERT_NE(popUp, nullptr);
    close(*popUp);
    EXPECT_FALSE(allowed()) << "every cell reacts again";
    // Inactive and unfinished at once: the step stays at kPopUpStep, which is what lets the next
    // opening resume from there.
    EXPECT_FALSE(progress().isActive()) << "no blocking lesson holds the board";
    EXPECT_FALSE(progress().isFinished());
    EXPECT_EQ(progress().progressId, MergeTutorial_Inventory::kPopUpStep);
    EXPECT_EQ(shownText(), "");

    popUp = openInventory();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(shownText(), "Tap the item to return it to the board.");
    popUp->cells().front()->slotButton->onClick();
    loop.step(5);
    EXPECT_TRUE(progress().isFinished());
    EXPECT_FALSE(allowed());
}

TEST_F(InventoryLessonTest, WithoutAnItemToStoreTheLessonIsRecordedFinished) {
    // The same board without its two free items. The webbed and the clouded item remain, which
    // shows that neither counts as something to store.
    MergeTable table(7, 9);
    MergeCellContentPtr webbed = item("tool", 1);
    webbed->blockingLayers = BlockingLayerType::BlockedVisible;
    table.getCell({0, 4})->content = webbed;
    table.getCell({0, 8})->content = item("tool", 3);
    table.inventoryCapacity = 3;
    ASSERT_TRUE(openBoard(table));
    startLesson();
    EXPECT_TRUE(progress().isFinished());
    EXPECT_FALSE(TutorialManager::Instance().isTutorialActive());
    EXPECT_FALSE(allowed());
    EXPECT_EQ(shownText(), "");
}

}  // namespace
}  // namespace bw
