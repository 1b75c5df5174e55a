/*
 * Checks the booster bar and the advice pop-up against a fake board. A tap either shows a toast,
 * takes a booster from the stock, or asks the purchase closure, and a used booster reaches the
 * board at once or after its icon's flight. Toasts, uses and the pop-up's signals land in one
 * journal, purchases in a list of their own, so a test can tell what happened and in what order.
 * The fixture sets up the board view before the panel is bound to it.
 */
#include "board_scene/boosters/merge_booster_panel.h"

#include <gtest/gtest.h>

#include "board_scene/boosters/hint_for_starter_boosters_pop_up.h"
#include "board_scene/boosters/merge_booster_panel_layout.h"
#include "game/economy/wallet/balances_manager.h"
#include "game/economy/wallet/booster_manager.h"
#include "platform/ui/box_collider.h"
#include "screens/economy/booster_screens/booster_button_auto_update.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_background.h"
#include "shell/widgets/candy_button.h"
#include "support/economy/screens_fixture.h"
#include "support/log_capture.h"

namespace bw {
namespace {

// A board whose answers the test sets; toasts and uses go to a journal.
class FakeBoard final : public IBoosterPanelBoard {
public:
    // The journal belongs to the fixture and is held by reference, so the tests still read it
    // after the panel is gone.
    explicit FakeBoard(std::vector<std::string>& journal) : journal_(journal) {}

    std::int32_t emptyCellsCount() const override { return emptyCells; }
    void showMessage(const std::string& text) override { journal_.push_back("toast " + text); }
    std::optional<std::string> selectedItemId() const override { return selected; }
    std::optional<engine::Vector3> selectedItemPosition() const override { return itemPosition; }
    engine::GameObject* viewObject() const override { return view; }
    std::optional<InGameEventInfo> currentEvent() const override { return std::nullopt; }
    // The position is ignored; the journal keeps the booster's name alone.
    void useBooster(Booster booster, engine::Vector3) override {
        journal_.push_back(std::string("use ") + std::string(boosterName(booster)));
    }

    // Enough room for a split, which needs two empty cells, unless a test lowers it.
    std::int32_t emptyCells = 10;
    std::optional<std::string> selected = "tool:2";
    // With a position the icon has somewhere to fly to; a test that resets it gets the booster
    // applied without a flight.
    std::optional<engine::Vector3> itemPosition = engine::Vector3{0.0f, -300.0f, 0.0f};
    engine::GameObject* view = nullptr;

private:
    std::vector<std::string>& journal_;
};

// The parts of a purchase request that the tests compare.
struct Purchase {
    Booster booster;
    RefererCategory referer;
};

// The booster bar over the prizes scene, bound to a fake board with a blockable view; purchases are answered by
// the test.
class MergeBoosterPanelTest : public test::ScreensFixture {
protected:
    MergeBoosterPanelTest() {
        setBalances(0, 100);
        HintForStarterBoostersPopUp::registerScene(loop.engine.scenes());
        scene = &openPrizesScene();
        followPopUps(*scene);
        engine::GameObject& view = placeObject("BoardView", scene->gameObject(), 0.0f, -300.0f);
        addBlock(view, 700, 700, render::Color::fromBytes(200, 180, 140), 1);
        // The flight blocks the board by switching this collider off, so its enabled state tells
        // whether the board is blocked.
        viewCollider = view.addComponent<ui::BoxCollider>();
        panel = &buildMergeBoosterPanel(scene->gameObject(), 0.0f, 400.0f);
        auto fake = std::make_unique<FakeBoard>(journal);
        // Ownership moves to the panel below, so this plain pointer is good only while the panel
        // keeps the board.
        board = fake.get();
        board->view = &view;
        panel->init(std::move(fake));
        // Takes the place of the real purchase: it records the request and calls back only if the
        // test has set an answer. Without one the purchase stays open.
        panel->buyBooster = [this](Booster booster, BuyBoosterRoute::Params params, auto,
                                   BuyBoosterRoute::CallbackPurchaseResult callback) {
            purchases.push_back({booster, params.referer});
            if (answer) callback(*answer);
        };
        loop.step(2);
    }

    static void setStock(Booster booster, std::int32_t amount) {
        // The stock is reached by a difference: going from 3 to 0 subtracts 3, from 0 to 2 adds 2,
        // and an equal amount touches nothing.
        const std::int32_t change = amount - BoosterManager::Instance().getBoosterQuantity(booster);
        // Read without a check, so setStock is meant for boosters that have a server id.
        const std::string_view id = *boosterServerId(booster);
        if (change > 0) BalancesManager::Instance().addToBalance(id, change);
        if (change < 0)
            BalancesManager::Instance().subtractFromBalance(id, -change, PendingActionMode::SaveImmediately);
    }
    static std::int32_t stock(Booster booster) { return BoosterManager::Instance().getBoosterQuantity(booster); }
    BoosterButton& button(Booster booster) {
        for (auto& info : panel->boosters) {
            if (info.button->booster() == booster) return *info.button;
        }
        // There is no button to refer to, so the helper throws and the running test fails.
        throw std::logic_error("no button");
    }
    // Calls the click handler directly, so neither a touch nor the button's collider takes part.
    void tap(Booster booster) { button(booster).button->onClick(); }
    // Steps until the flight has handed the booster to the board.
    bool flightEnds() {
        // Any journal entry ends the wait, a toast included, so the journal has to be empty
        // beforehand and its content checked afterwards.
        return loop.stepUntil([&] { return !journal.empty(); });
    }

    test::PrizesScene* scene = nullptr;
    MergeBoosterPanel* panel = nullptr;
    FakeBoard* board = nullptr;
    ui::BoxCollider* viewCollider = nullptr;
    std::vector<std::string> journal;
    std::vector<Purchase> purchases;
    // None means that a purchase is recorded but gets no reply.
    std::optional<BuyBoosterRoute::PurchaseResult> answer;
};

TEST_F(MergeBoosterPanelTest, TheBarShowsBothCountedBoostersWithTheirStock) {
    setStock(Booster::Breakdown, 3);
    loop.step(2);
    // Stops the test here if the count differs, as the lines below look both buttons up.
    ASSERT_EQ(panel->boosters.size(), 2u);
    EXPECT_EQ(button(Booster::Breakdown).titleLabel->text(), "Split");
    EXPECT_EQ(button(Booster::Supercharger).titleLabel->text(), "Supercharger");
    EXPECT_EQ(button(Booster::Breakdown).quantityLabel->text(), "3");
    // This stock was never set by the test, so a booster without any still shows a zero.
    EXPECT_EQ(button(Booster::Supercharger).quantityLabel->text(), "0");
    EXPECT_EQ(button(Booster::Breakdown).iconSprite->spriteName(), "panel_icons/Breakdown");
    EXPECT_EQ(panel->splitBooster()->autoUpdate(), button(Booster::Breakdown).getComponent<BoosterButtonAutoUpdate>());
    EXPECT_EQ(panel->superchargerBooster()->destination(), &button(Booster::Supercharger).iconSprite->transform());
    screenshot("merge_booster_panel.png");
}

TEST_F(MergeBoosterPanelTest, DisablesAreCountedAndAnExtraEnableKeepsTheCountAtZero) {
    panel->disableBoosters();
    panel->disableBoosters();
    panel->enableBoosters();
    // Two disables and one enable leave 1, so the buttons stay off until the second enable.
    EXPECT_EQ(panel->boosterDisables(), 1);
    EXPECT_FALSE(button(Booster::Breakdown).isEnabled());
    EXPECT_FALSE(button(Booster::Supercharger).button->isEnabled());
    panel->enableBoosters();
    EXPECT_TRUE(button(Booster::Breakdown).isEnabled());
    // The count stays at 0 here. If it fell to -1, the disable below would only bring it back to 0
    // and the buttons would stay on.
    panel->enableBoosters();
    EXPECT_EQ(panel->boosterDisables(), 0);
    EXPECT_TRUE(button(Booster::Supercharger).button->isEnabled());
    panel->disableBoosters();
    EXPECT_FALSE(button(Booster::Breakdown).isEnabled()) << "one disable after the extra enable holds again";
}

TEST_F(MergeBoosterPanelTest, ASplitWithOneEmptyCellShowsTheToastAndUsesNothing) {
    setStock(Booster::Breakdown, 2);
    // One cell short of what a split needs; the stock of 2 shows that the refusal is not for want
    // of boosters.
    board->emptyCells = 1;
    tap(Booster::Breakdown);
    // Gives a flight or a late use time to show up before the journal is compared.
    loop.step(120);
    EXPECT_EQ(journal, std::vector<std::string>{"toast There are no two empty cells on the table"});
    EXPECT_EQ(stock(Booster::Breakdown), 2);
    EXPECT_TRUE(purchases.empty());
}

TEST_F(MergeBoosterPanelTest, WithoutASelectedItemNothingIsTaken) {
    setStock(Booster::Supercharger, 1);
    // The stock and the free cells would allow the use, so the missing selection alone holds it
    // back.
    board->selected.reset();
    tap(Booster::Supercharger);
    loop.step(120);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(stock(Booster::Supercharger), 1);
}

TEST_F(MergeBoosterPanelTest, AStockedBoosterFliesWhileTheBoardIsBlockedAndThenApplies) {
    setStock(Booster::Supercharger, 2);
    tap(Booster::Supercharger);
    EXPECT_EQ(stock(Booster::Supercharger), 1) << "taken at the tap";
    EXPECT_TRUE(journal.empty()) << "applied only when the icon lands";
    EXPECT_FALSE(viewCollider->enabled());
    EXPECT_TRUE(purchases.empty());
    // Part of the way into the flight, so that the picture shows the icon between the bar and the
    // item.
    loop.step(12);
    screenshot("merge_booster_panel_flight.png");
    ASSERT_TRUE(flightEnds());
    EXPECT_EQ(journal, std::vector<std::string>{"use Supercharger"});
    // The board is released once the booster has been applied.
    EXPECT_TRUE(viewCollider->enabled());
}

// Runs the four ways a purchase can end through the same tap. Each case starts without stock, so
// that the tap has to ask for a purchase.
TEST_F(MergeBoosterPanelTest, PurchasesAnswerTheirWay) {
    struct Case {
        const char* name;
        std::optional<BuyBoosterRoute::PurchaseResult> answer;
        // What the purchase adds to the stock before it answers.
        std::int32_t granted;
        std::vector<std::string> used;
        std::int32_t stockAfter;
    };
    // In the first case 3 are granted and one is taken for the use, leaving 2. The video case
    // grants 0 and still uses the booster, so it stays at 0. The third succeeds without stock and
    // the fourth is closed, and neither uses anything.
    const std::vector<Case> cases = {
        {.name = "bought with crystals: one is taken from the stock",
         .answer = BuyBoosterRoute::PurchaseResult{Booster::Breakdown, true, false},
         .granted = 3,
         .used = {"use Breakdown"},
         .stockAfter = 2},
        {.name = "earned with a video: used for free",
         .answer = BuyBoosterRoute::PurchaseResult{Booster::Breakdown, true, true},
         .granted = 0,
         .used = {"use Breakdown"},
         .stockAfter = 0},
        {.name = "a success that left no stock uses nothing",
         .answer = BuyBoosterRoute::PurchaseResult{Booster::Breakdown, true, false},
         .granted = 0,
         .used = {},
         .stockAfter = 0},
        {.name = "closed: nothing",
         .answer = BuyBoosterRoute::PurchaseResult{Booster::Breakdown, false, false},
         .granted = 0,
         .used = {},
         .stockAfter = 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setStock(Booster::Breakdown, 0);
        journal.clear();
        purchases.clear();
        answer = c.answer;
        // Replaces the fixture's closure so that the stock is in place before the callback runs;
        // the panel depends on that stock when it handles a success that was not free.
        panel->buyBooster = [&, granted = c.granted](Booster booster, BuyBoosterRoute::Params params, auto,
                                                     BuyBoosterRoute::CallbackPurchaseResult callback) {
            purchases.push_back({booster, params.referer});
            EXPECT_EQ(params.refererId, "");
            setStock(booster, granted);
            if (answer) callback(*answer);
        };
        tap(Booster::Breakdown);
        loop.step(120);
        // An assertion failing here leaves the whole test, so the later cases do not run.
        ASSERT_EQ(purchases.size(), 1u);
        EXPECT_EQ(purchases[0].referer, RefererCategory::BoosterSplit);
        EXPECT_EQ(journal, c.used);
        EXPECT_EQ(stock(Booster::Breakdown), c.stockAfter);
    }
}

TEST_F(MergeBoosterPanelTest, TheRefererCategoryFollowsTheBooster) {
    EXPECT_EQ(MergeBoosterPanel::getCategoryByBoosterId(Booster::Breakdown), RefererCategory::BoosterSplit);
    EXPECT_EQ(MergeBoosterPanel::getCategoryByBoosterId(Booster::Supercharger), RefererCategory::BoosterSupercharger);
    // A booster without a category of its own here gets the supercharger's.
    EXPECT_EQ(MergeBoosterPanel::getCategoryByBoosterId(Booster::Duplicate), RefererCategory::BoosterSupercharger);
    // Answers as a closed purchase, so the tap leaves a request to look at and no use.
    answer = BuyBoosterRoute::PurchaseResult{Booster::Supercharger, false, false};
    tap(Booster::Supercharger);
    ASSERT_EQ(purchases.size(), 1u);
    // Pins the number behind the enumerator, so that reordering the enumeration is noticed.
    EXPECT_EQ(static_cast<int>(purchases[0].referer), 110);
}

TEST_F(MergeBoosterPanelTest, AnUnlimitedButtonUsesItsBoosterForFree) {
    // The stock is 0, so an ordinary button would have asked for a purchase.
    button(Booster::Breakdown).makeUnlimited();
    tap(Booster::Breakdown);
    ASSERT_TRUE(flightEnds());
    EXPECT_EQ(journal, std::vector<std::string>{"use Breakdown"});
    EXPECT_TRUE(purchases.empty());
    EXPECT_EQ(stock(Booster::Breakdown), 0);
}

TEST_F(MergeBoosterPanelTest, WithoutAFlightTheBoosterAppliesAtOnce) {
    setStock(Booster::Supercharger, 1);
    board->itemPosition.reset();
    tap(Booster::Supercharger);
    // Checked without stepping a frame: the use happens within the click itself.
    EXPECT_EQ(journal, std::vector<std::string>{"use Supercharger"});
    EXPECT_EQ(stock(Booster::Supercharger), 0);
    // The board must not be left blocked when there was no flight to release it.
    EXPECT_TRUE(viewCollider->enabled());
}

TEST_F(MergeBoosterPanelTest, APanelGoneMidFlightReleasesTheBoard) {
    setStock(Booster::Supercharger, 1);
    tap(Booster::Supercharger);
    // Makes sure the flight has blocked the board, or the release checked below would prove
    // nothing.
    ASSERT_FALSE(viewCollider->enabled());
    // The fake board goes with the panel, so from here the test reads just the view's collider and
    // the journal.
    engine::destroy(&panel->gameObject());
    loop.step(120);
    EXPECT_TRUE(viewCollider->enabled());
    // The interrupted booster is not applied.
    EXPECT_TRUE(journal.empty());
}

// The advice pop-up over the prizes scene.
class HintForStarterBoostersPopUpTest : public MergeBoosterPanelTest {
protected:
    HintForStarterBoostersPopUp* open(HintForStarterBoostersPopUp::Params params) {
        // Either signal may be null. The listeners are added before the parameters are moved into
        // the pop-up.
        if (params.signalOnUseBooster) params.signalOnUseBooster->addListener([this] { journal.push_back("used"); });
        if (params.signalOnClose) params.signalOnClose->addListener([this] { journal.push_back("closed"); });
        HintForStarterBoostersPopUp* popUp = nullptr;
        // The callback writes into the local popUp by reference, so this function must wait for
        // the opening before it returns.
        HintForStarterBoostersPopUp::createPopUp(scene, std::move(params),
                                                 [&popUp](HintForStarterBoostersPopUp* opened) { popUp = opened; });
        return waitOpened(popUp);
    }

    // Built after the base fixture, so it captures what is logged once the panel is set up.
    test::LogCapture log;
};

TEST_F(HintForStarterBoostersPopUpTest, TheAdviceShowsTheBoosterAndItsDescription) {
    // The signals are left at their defaults; the missing ones are tested separately below.
    HintForStarterBoostersPopUp* popUp = open({Booster::Supercharger});
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->popUpBackground->popUpTitle->text(), "Advice");
    EXPECT_EQ(popUp->hintLabel->text(), "What a difficult level! This booster might help!");
    EXPECT_EQ(popUp->boosterInfoLabel->text(), "You can charge generator x2.");
    EXPECT_EQ(popUp->boosterIcon->spriteName(), "panel_icons/Supercharger");
    EXPECT_EQ(popUp->buttonLabel->text(), "Use");
    screenshot("hint_for_starter_boosters_pop_up.png");
}

TEST_F(HintForStarterBoostersPopUpTest, UseRaisesOnlyTheUseSignalAndCloseOnlyTheClose) {
    HintForStarterBoostersPopUp* popUp = open({Booster::Breakdown});
    ASSERT_NE(popUp, nullptr);
    popUp->useButton->onClick();
    // The second click must not raise the signal again, and the closing that follows a use must
    // not count as a close.
    popUp->useButton->onClick();
    loop.step(60);
    EXPECT_EQ(journal, std::vector<std::string>{"used"});

    journal.clear();
    popUp = open({Booster::Breakdown});
    ASSERT_NE(popUp, nullptr);
    // Closes without a use, so the journal gets the other signal alone.
    popUp->hideInitiated();
    loop.step(60);
    EXPECT_EQ(journal, std::vector<std::string>{"closed"});
}

TEST_F(HintForStarterBoostersPopUpTest, AMissingSignalIsLoggedInsteadOfRaised) {
    // Both signals are passed as null explicitly, in place of the defaults, so that the use has
    // nothing to raise.
    HintForStarterBoostersPopUp* popUp = open({Booster::Breakdown, nullptr, nullptr});
    ASSERT_NE(popUp, nullptr);
    popUp->useButton->onClick();
    loop.step(60);
    EXPECT_TRUE(log.contains("Signal is null."));
}

}  // namespace
}  // namespace bw
