/*
 * Presses the information panel's buttons on a live board and checks what each does to the board,
 * the wallet, the panel and the recorded reports. openWith() prepares one cell and selects it, and
 * the panel then offers the actions for that cell. The purchase hook is replaced for the life of
 * the fixture, so a test chooses whether the player buys crystals, leaves, or keeps the store
 * open. Prices are mostly read from the panel, and the wallet is then set exactly at or just below
 * them to test both sides of the limit.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "board_scene/scene/live_board_scene.h"
#include "board_scene/scene/recording_info_analytics.h"
#include "core/time/backend_time_manager.h"
#include "game/board/model/board_clock.h"
#include "game/economy/wallet/coins_manager.h"
#include "game/economy/wallet/progressive_prices_manager.h"
#include "screens/economy/wallet/purchase_screens.h"
#include "support/board/scripted_monetization.h"

namespace bw {
namespace {

using Layout = MergeInfoActions::ActionsLayout;

// The information panel's crystals, sell and duplicate buttons on a running board. The store that opens for a
// player short of crystals is answered by the test: it sells `storeCrystals` crystals, or fails with none; with
// `storeStaysOpen` it stays open until the test calls `openStoreEnded`.
class MergeInfoButtonsTest : public test::LiveBoardScene {
protected:
    static constexpr Point kCell{2, 3};

    // The original hook is saved before the body replaces it, and the destructor puts it back.
    MergeInfoButtonsTest() : savedStore_(PurchaseScreens::current().openStoreForCrystals) {
        PurchaseScreens::current().openStoreForCrystals = [this](const PurchaseReferer& referer,
                                                                 const std::optional<InGameEventInfo>&,
                                                                 const PurchaseScreens::StoreEnded& ended) {
            storeOpenings.push_back(referer.referer);
            if (storeStaysOpen) {
                // The callback is kept unanswered, which leaves the button's action waiting until
                // the test calls it.
                openStoreEnded = ended;
                return;
            }
            // Crystals arrive before the callback reports success, because the waiting action pays
            // from the wallet once it goes on.
            if (storeCrystals > 0) setCrystals(crystals() + storeCrystals);
            ended(storeCrystals > 0);
        };
    }
    ~MergeInfoButtonsTest() override {
        // The replacement captures this fixture, so it must not stay installed after the fixture
        // is gone.
        PurchaseScreens::current().openStoreForCrystals = savedStore_;
        // The base fixture does not drop this manager, so raised prices would otherwise carry over
        // into the next test.
        ProgressivePricesManager::relogin();
    }

    // Opens a board holding `content` at kCell (and `fill` on every other cell when set), then selects it.
    bool openWith(const MergeCellContentPtr& content, const MergeCellContentPtr& fill = nullptr) {
        MergeTable board(7, 9);
        for (MergeCell& cell : board) {
            // Each cell gets its own clone. Content is held by shared pointer, so one object in
            // all the cells would change everywhere at once.
            if (fill) cell.content = fill->clone();
        }
        // Set after the fill, so that the tested item replaces the filler at its cell.
        board.getCell(kCell)->content = content;
        if (!openBoard(board)) return false;
        // Prices are ready before the tap, which makes the panel show the selected item and its
        // duplicate price.
        ProgressivePricesManager::Instance().init();
        tapCell(kCell);
        return true;
    }
    static MergeCellContentPtr blocked(MergeCellContentPtr content, BlockingLayerType layer) {
        content->blockingLayers = layer;
        // The LL suffix widens the product to 64 bits: 2147483647 times 1000 is 2147483647000, far
        // above the 32-bit range.
        content->lastItemRespawn = std::numeric_limits<std::int32_t>::max() * 1000LL;
        return content;
    }
    // A producer without items, whose production timer starts when the board does.
    static MergeCellContentPtr producerWaiting() {
        MergeCellContentPtr producer = item("toy-creator", 3);
        producer->remainingItems = 0;
        producer->lastItemRespawn = 0;
        return producer;
    }
    void press(const engine::Ref<GGButton>& button) {
        // The click handler is called directly, with no touch sent through the scene, and the
        // frames after it let the action run on.
        button->onClick();
        loop.step(5);
    }
    std::int32_t crystalsPrice() const {
        const auto& action = infoPanel().actions().crystalsAction;
        // No crystals action gives -1, so a check for a price above 0 also proves that the action
        // is offered.
        return action ? action->amount : -1;
    }

    MergeCellContentTag tagAt(Point cell) const {
        const MergeCell* found = scene->gameRunner()->currentTable().getCell(cell);
        // None also stands for a missing or empty cell, so it says something about the item only
        // when another check shows that the item is there.
        return found && found->content ? found->content->tag : MergeCellContentTag::None;
    }

    std::vector<RefererCategory> storeOpenings;
    // Zero means the player leaves the store without buying.
    std::int32_t storeCrystals = 0;
    bool storeStaysOpen = false;
    PurchaseScreens::StoreEnded openStoreEnded;
    test::RecordingInfoAnalytics analytics;
    test::ScriptedMonetization monetization;

private:
    std::function<void(const PurchaseReferer&, const std::optional<InGameEventInfo>&, PurchaseScreens::StoreEnded)>
        savedStore_;
};

TEST_F(MergeInfoButtonsTest, AnUnblockPaidInCrystalsFreesTheCellForFortyFive) {
    ASSERT_TRUE(openWith(blocked(item("paint", 1), BlockingLayerType::BlockedVisible)));
    ASSERT_EQ(infoPanel().layout(), Layout::UnlockBlockedCell);
    // The price is 45, so 50 crystals leave 5.
    setCrystals(50);
    press(infoPanel().buttonSpeedUpCrystals);
    EXPECT_EQ(layerAt(kCell), BlockingLayerType::None);
    EXPECT_EQ(crystals(), 5);
    EXPECT_TRUE(storeOpenings.empty()) << "enough crystals open no store";
}

TEST_F(MergeInfoButtonsTest, AShortPlayerGetsTheStoreAndOnlyACompletedPurchasePays) {
    ASSERT_TRUE(openWith(blocked(item("paint", 1), BlockingLayerType::BlockedVisible)));
    setCrystals(10);
    // storeCrystals is still 0, so the store opens and reports failure at once.
    press(infoPanel().buttonSpeedUpCrystals);
    ASSERT_EQ(storeOpenings, std::vector<RefererCategory>{RefererCategory::MergeUnblockCell});
    EXPECT_EQ(crystals(), 10) << "a store left without a purchase charges nothing";
    EXPECT_EQ(layerAt(kCell), BlockingLayerType::BlockedVisible);
    EXPECT_EQ(infoPanel().layout(), Layout::UnlockBlockedCell) << "the panel is refreshed and offers it again";

    // The second visit sells 40, which lifts the balance to 50. The waiting unblock then goes on
    // by itself, without another press.
    storeCrystals = 40;
    press(infoPanel().buttonSpeedUpCrystals);
    EXPECT_EQ(storeOpenings.size(), 2u);
    EXPECT_EQ(crystals(), 5) << "10 + 40 bought - 45";
    EXPECT_EQ(layerAt(kCell), BlockingLayerType::None);
}

TEST_F(MergeInfoButtonsTest, ABubblePaidInCrystalsBurstsAndAShortOneKeepsCountingDown) {
    ASSERT_TRUE(openWith(blocked(item("tool", 3), BlockingLayerType::Bubble)));
    ASSERT_EQ(infoPanel().layout(), Layout::UnlockBubbleNoVideo);
    // The bubble's price is taken from the panel and compared with its label, so the test holds
    // for any positive price.
    const std::int32_t price = crystalsPrice();
    ASSERT_GT(price, 0);
    EXPECT_EQ(infoPanel().crystalsPrice->text(), std::to_string(price));

    using Bubble = BubbleAnalyticsAction;
    // One crystal short is the smallest gap that must still open the store.
    setCrystals(price - 1);
    press(infoPanel().buttonSpeedUpCrystals);
    EXPECT_EQ(storeOpenings, std::vector<RefererCategory>{RefererCategory::MergeUnlockBubble});
    EXPECT_EQ(layerAt(kCell), BlockingLayerType::Bubble);
    EXPECT_EQ(crystals(), price - 1);
    EXPECT_TRUE(infoPanel().bubbleTimer->isSet()) << "the bubble's countdown runs again";
    EXPECT_EQ(monetization.bubbleActions, (std::vector<Bubble>{Bubble::BuyOutClick, Bubble::BuyOutFailed}));

    // Two crystals more than the price, so an exact charge leaves 2. The cell is not tapped again,
    // which shows that the failed attempt kept it selected.
    setCrystals(price + 2);
    press(infoPanel().buttonSpeedUpCrystals);
    EXPECT_EQ(layerAt(kCell), BlockingLayerType::None);
    EXPECT_EQ(boardCount("tool:3"), 1);
    EXPECT_EQ(crystals(), 2);
    EXPECT_EQ(monetization.bubbleActions, (std::vector<Bubble>{Bubble::BuyOutClick, Bubble::BuyOutFailed,
                                                               Bubble::BuyOutClick, Bubble::BuyOutFinished}));
}

// A bubble paid in crystals waits as one paid with a video does: nothing runs out while the store is open.
TEST_F(MergeInfoButtonsTest, WhileTheStoreIsOpenForABubbleItsTimerAndCountdownStop) {
    ASSERT_TRUE(openWith(blocked(item("tool", 3), BlockingLayerType::Bubble)));
    ASSERT_TRUE(infoPanel().bubbleTimer->isSet());
    // One crystal short, so that the press leads to the store.
    setCrystals(crystalsPrice() - 1);
    storeStaysOpen = true;
    press(infoPanel().buttonSpeedUpCrystals);
    // The store is left open for 30 frames, during which the bubble must stay paused.
    loop.step(30);
    ASSERT_EQ(storeOpenings, std::vector<RefererCategory>{RefererCategory::MergeUnlockBubble});
    EXPECT_EQ(tagAt(kCell), MergeCellContentTag::BubblePause);
    EXPECT_FALSE(infoPanel().bubbleTimer->isSet()) << "the countdown stops with the bubble's timer";

    ASSERT_TRUE(openStoreEnded);
    // Ends the visit without a purchase, which must bring back both the bubble's own timer and the
    // panel's countdown.
    openStoreEnded(false);
    loop.step(5);
    EXPECT_EQ(layerAt(kCell), BlockingLayerType::Bubble);
    // The layer check above shows the bubble is still in the cell, so None here means that the
    // pause was lifted.
    EXPECT_EQ(tagAt(kCell), MergeCellContentTag::None);
    EXPECT_TRUE(infoPanel().bubbleTimer->isSet()) << "a store left without crystals sets the bubble going again";
}

TEST_F(MergeInfoButtonsTest, ASpeedUpWithoutValidServerTimeChargesNothingAndWithItSkipsTheTimer) {
    ASSERT_TRUE(openWith(producerWaiting()));
    // Either speed-up layout will do, as both offer the crystals button that this test presses.
    ASSERT_TRUE(infoPanel().layout() == Layout::SpeedUpCrystalsTimer ||
                infoPanel().layout() == Layout::SpeedUpCrystalsRewarded);
    const std::int32_t price = crystalsPrice();
    ASSERT_GT(price, 0);
    // Exactly the price: a wrong charge in the first half would show, and a correct one in the
    // second half leaves 0.
    setCrystals(price);

    // Without a valid server time the press must end before the charge and before any report.
    BackendTimeManager::Instance()->markTimeAsInvalid();
    press(infoPanel().buttonSpeedUpCrystals);
    EXPECT_EQ(crystals(), price);
    EXPECT_EQ(infoPanel().crystalsPrice->text(), std::to_string(price)) << "the refreshed panel offers it again";
    EXPECT_TRUE(analytics.reports.empty());

    // With a valid time again, the same button works on the same selection.
    BackendTimeManager::Instance()->setBackendTime(BoardClock::backendNow());
    press(infoPanel().buttonSpeedUpCrystals);
    EXPECT_EQ(crystals(), 0);
    EXPECT_EQ(analytics.reports, std::vector<std::string>{"speed-up toy-creator:3 " + std::to_string(price)});
    EXPECT_NE(infoPanel().layout(), Layout::SpeedUpCrystalsTimer) << "the timer is skipped";
    EXPECT_NE(infoPanel().layout(), Layout::SpeedUpCrystalsRewarded);
}

TEST_F(MergeInfoButtonsTest, ASaleCreditsItsCoinsAndItsUndoTakesThemBackWithTheItem) {
    ASSERT_TRUE(openWith(item("tool", 2)));
    ASSERT_EQ(infoPanel().layout(), Layout::SellOnly);
    // The price is read from the label, so the expected coins are the ones the player was shown.
    const std::int32_t price = std::stoi(infoPanel().sellPrice->text());
    ASSERT_GT(price, 0);
    const std::int32_t coins = CoinsManager::Instance().coinsQuantity();
    press(infoPanel().buttonSell);
    EXPECT_EQ(boardCount("tool:2"), 0);
    EXPECT_EQ(CoinsManager::Instance().coinsQuantity(), coins + price);
    EXPECT_EQ(infoPanel().layout(), Layout::UndoOnly);

    // Undo is offered in place of the sale and must reverse both halves of it, the item and the
    // coins.
    press(infoPanel().buttonUndo);
    EXPECT_EQ(boardCount("tool:2"), 1);
    EXPECT_EQ(CoinsManager::Instance().coinsQuantity(), coins);
    const std::string reported = "tool:2 " + std::to_string(price);
    // Both reports carry the same item and price, the sale first.
    EXPECT_EQ(analytics.reports, (std::vector<std::string>{"sell " + reported, "undo " + reported}));
}

TEST_F(MergeInfoButtonsTest, AFreeDuplicateCostsNothingAndIsFreeOnce) {
    ASSERT_TRUE(openWith(item("tool", 2)));
    infoPanel().setNextDuplicateFree(true);
    // The cell is tapped again so that the panel is laid out anew with the free duplicate.
    tapCell(kCell);
    ASSERT_EQ(infoPanel().duplicateLayout(), MergeInfoActions::DuplicateBoosterLayout::Free);
    // With an empty wallet, a charge could not pass unnoticed: it would have to open the store.
    setCrystals(0);
    press(infoPanel().boosterDuplicate);
    EXPECT_EQ(boardCount("tool:2"), 2);
    // The free duplicate is used up by a copy that was really made.
    EXPECT_FALSE(infoPanel().nextDuplicateFree());
    EXPECT_TRUE(storeOpenings.empty());
}

TEST_F(MergeInfoButtonsTest, ADuplicateForCrystalsChargesTheProgressivePriceWhichThenRises) {
    ASSERT_TRUE(openWith(item("tool", 2)));
    ASSERT_EQ(infoPanel().duplicateLayout(), MergeInfoActions::DuplicateBoosterLayout::ForCrystals);
    const std::int32_t price = infoPanel().duplicatePriceValue();
    ASSERT_GT(price, 0);
    // The wallet holds exactly the price, so the copy leaves it empty.
    setCrystals(price);
    press(infoPanel().boosterDuplicate);
    EXPECT_EQ(boardCount("tool:2"), 2);
    EXPECT_EQ(crystals(), 0);
    // Selecting the cell again makes the panel show the price after the purchase.
    tapCell(kCell);
    EXPECT_GT(infoPanel().duplicatePriceValue(), price) << "one step up after the purchase";

    const std::int32_t next = infoPanel().duplicatePriceValue();
    // One short of the raised price: the store opens, no copy is made and the crystals stay.
    setCrystals(next - 1);
    press(infoPanel().boosterDuplicate);
    EXPECT_EQ(storeOpenings, std::vector<RefererCategory>{RefererCategory::BoosterDuplicate});
    EXPECT_EQ(boardCount("tool:2"), 2) << "a short player without a purchase gets no copy";
    EXPECT_EQ(crystals(), next - 1);
}

TEST_F(MergeInfoButtonsTest, ADuplicateOnAFullBoardShowsTheToastAndChargesNothing) {
    // paint:0 fills all the other cells, so a copy has nowhere to go.
    ASSERT_TRUE(openWith(item("tool", 2), item("paint", 0)));
    setCrystals(100);
    // The paid and the free duplicate both meet the full board, and neither may cost anything: the
    // crystals stay at 100 and the free one is not used up.
    for (const bool free : {false, true}) {
        infoPanel().setNextDuplicateFree(free);
        tapCell(kCell);
        press(infoPanel().boosterDuplicate);
        EXPECT_EQ(lastToast(), "There are no empty cells on the table") << (free ? "free" : "for crystals");
        EXPECT_EQ(boardCount("tool:2"), 1);
        EXPECT_EQ(crystals(), 100);
        EXPECT_EQ(infoPanel().nextDuplicateFree(), free) << "a free duplicate not applied stays free";
    }
}

TEST_F(MergeInfoButtonsTest, WhileTheButtonsAreDisabledOnlyTheAllowedDuplicateWorks) {
    ASSERT_TRUE(openWith(item("tool", 2)));
    setCrystals(100);
    // Locks the buttons, the duplicate among them, until a test allows one.
    infoPanel().disableButtons();
    press(infoPanel().boosterDuplicate);
    EXPECT_EQ(boardCount("tool:2"), 1) << "not allowed yet";

    // Allowed after the lock, the duplicate works as the only exception while the sale is still
    // refused.
    infoPanel().setDuplicateAllowed(true);
    press(infoPanel().buttonSell);
    EXPECT_EQ(boardCount("tool:2"), 1) << "the sale stays locked";
    press(infoPanel().boosterDuplicate);
    EXPECT_EQ(boardCount("tool:2"), 2);

    infoPanel().enableButtons();
    // Here the permission comes before the lock, and disableButtons() clears it, so the order of
    // these two calls decides the outcome.
    infoPanel().setDuplicateAllowed(true);
    infoPanel().disableButtons();
    press(infoPanel().boosterDuplicate);
    EXPECT_EQ(boardCount("tool:2"), 2) << "a new lock forgets the allowed buttons";
}

TEST_F(MergeInfoButtonsTest, ALockedCrystalsButtonChargesNothing) {
    ASSERT_TRUE(openWith(blocked(item("paint", 1), BlockingLayerType::BlockedVisible)));
    // 50 crystals would cover the unblock price of 45, so only the lock can stop the charge.
    setCrystals(50);
    infoPanel().disableButtons();
    // The permission covers the duplicate alone and must not open the crystals button as well.
    infoPanel().setDuplicateAllowed(true);
    press(infoPanel().buttonSpeedUpCrystals);
    EXPECT_EQ(layerAt(kCell), BlockingLayerType::BlockedVisible);
    EXPECT_EQ(crystals(), 50);
}

}  // namespace
}  // namespace bw
