/*
 * Drives the battle pass windows end to end: a click on a widget claims a reward, the client
 * queues an action, and the local server's copy of the player is read back. The fixture builds the
 * engine, UI and a plain host scene; a test then sets a stage and points, opens a window under the
 * host and steps frames by hand. Nothing moves between steps, so checks made right after a click
 * see just what the click did synchronously. The managers and key stores are shared by the whole
 * process, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/secure/secured_key_value.h"
#include "core/storage/key_value.h"
#include "core/ticker/each_second.h"
#include "events/battle_pass/battle_pass_manager.h"
#include "events/battle_pass/screens/battle_pass_main_pop_up.h"
#include "events/battle_pass/screens/battle_pass_one_button_pop_ups.h"
#include "events/battle_pass/screens/battle_pass_routes.h"
#include "events/battle_pass/screens/register_battle_pass_event_screens.h"
#include "game/economy/energy/energy_actions.h"
#include "game/economy/energy/energy_manager.h"
#include "game/economy/wallet/balances_actions.h"
#include "game/economy/wallet/balances_manager.h"
#include "game/economy/wallet/booster_manager.h"
#include "game/economy/wallet/boosters_balance_reader.h"
#include "platform/engine/game_object.h"
#include "platform/engine/preferences.h"
#include "platform/render/headless_backend.h"
#include "platform/render/renderer.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_system.h"
#include "record/player/player.h"
#include "shell/loading/loading_task_runner.h"
#include "shell/resources/global_icon_storage.h"
#include "shell/widgets/candy_button.h"
#include "support/log_capture.h"
#include "support/server/game_holders_scope.h"
#include "support/server/game_server_harness.h"

namespace bw {
namespace {

using Manager = BattlePassManager;

// An empty scene type of its own, so that the loading task can hand it back by type and the
// pop-ups have a parent whose children can be searched.
class HostScene : public GameScene {};

// Passed to the scene manager as the builder of "Host". It puts the panel, the UI root and the
// scene component on one object, so host->gameObject() is the root that teardown destroys.
void buildHost(engine::GameObject& root) {
    root.addComponent<ui::Panel>();
    ui::addUiRoot(root);
    root.addComponent<HostScene>();
}

// A logged-in client of a local game server, the battle pass's windows over a plain scene on a 1080 x 1920
// headless screen, the shared icons, and fresh energy, balances and battle pass.
class BattlePassScreensTest : public ::testing::Test {
protected:
    // Login comes first, because the managers set up further down belong to a logged-in player.
    // The checks here are EXPECT: a fatal ASSERT returns from its function and does not compile in
    // a constructor, so a failed login is reported and setup still goes on.
    BattlePassScreensTest() {
        EXPECT_EQ(client.logIn(), ApiAuthenticateResult::Success);
        render::RendererOptions options;
        options.spriteRoot = BW_SOURCE_DATA_DIR;
        renderer = std::make_unique<render::Renderer>(std::make_unique<render::HeadlessBackend>(1080, 1920),
                                                      std::move(options));
        // Holds on to the engine and the renderer it is given, so both have to exist before it and
        // outlive it.
        uiSystem = std::make_unique<ui::UiSystem>(loop.engine, *renderer);
        // Called for its effect alone; the returned instance is not used here.
        EachSecond::Instance();
        engine::SceneManager& scenes = loop.engine.scenes();
        scenes.registerScene("Host", buildHost);
        registerBattlePassEventScreens(scenes);
        GlobalIconStorage::registerTemplates(loop.engine.templates());
        loop.engine.templates().instantiate(GlobalIconStorage::kTemplate);
        loop.step();
        // Managers go before the stores are cleared, so that no instance filled by an earlier test
        // remains beside the emptied keys. The battle pass is not started here: a test picks its
        // stage through startPass.
        dropManagers();
        forgetPass();
        EnergyManager::Instance().init();
        // The loading callback is what fills host. If the scene does not open, host stays null,
        // which the destructor allows for but shown() does not.
        LoadingTaskRunner runner("Test.Host", GameScene::getOpenSceneLoadingTask<HostScene>(
                                                  "Host", [this](HostScene& scene) { host = &scene; }, nullptr));
        loop.run(runner.execute());
    }
    // Order matters: the host goes first and three frames run while the managers still exist, so
    // closing windows can finish against them. Then the subscriptions are cut and the managers
    // dropped, and the UI system ends before the members it was built on.
    ~BattlePassScreensTest() override {
        if (host) engine::destroy(&host->gameObject());
        loop.step(3);
        client.queue.localApi.ManagersContext().unsubscribeAll();
        dropManagers();
        uiSystem.reset();
    }
    // Used at both ends of a test. A new manager whose state these windows read has to be added
    // here, or its values leak from one test into the next.
    static void dropManagers() {
        EnergyManager::relogin();
        BalancesManager::relogin();
        BoosterManager::relogin();
        Manager::installForTests(nullptr);
    }

    // The process's stores outlive a test: nothing of an earlier test's pass is left.
    static void forgetPass() {
        // The pass keeps its state in three separate stores: plain preferences, KeyValue and
        // SecuredKeyValue. A key added to the pass needs deleting from the store it lives in.
        for (const char* key :
             {Manager::CURRENT_STAGE, Manager::ACTIVE_POINT_PROGRESSBAR, Manager::BATTLE_PASS_GIFT_COUNT})
            engine::Preferences::current().deleteKey(key);
        KeyValue::deleteKey(Manager::IS_FINAL_BATTLE_PASS_SHOWED_STORAGE);
        SecuredKeyValue::deleteKey(Manager::BATTLE_PASS_STORAGE_CONTAINER);
    }
    // The pass at `stage` with `points`, read by its init.
    void startPass(std::int32_t stage, std::int32_t points) {
        // Both values must be written before init, which reads them; writing them afterwards would
        // leave the manager at its old stage.
        engine::Preferences::current().setInt(Manager::CURRENT_STAGE, stage);
        engine::Preferences::current().setInt(Manager::ACTIVE_POINT_PROGRESSBAR, points);
        Manager::Instance().init();
        loop.step(3);
    }
    // Searches the host's direct children and returns the first T that has not begun to hide. A
    // window in its closing animation therefore counts as gone although its object may still be
    // there. Null means none is open; host itself must be set.
    template <std::derived_from<PopUp> T>
    T* shown() const {
        for (const auto& child : host->children()) {
            if (engine::GameObject* object = child.get()) {
                if (T* popUp = object->getComponent<T>(); popUp && !popUp->hideStarted()) return popUp;
            }
        }
        return nullptr;
    }
    // The outcome of the wait is dropped and the search repeated, so a window that does not appear
    // comes back as null. Callers assert on that before they use the pointer.
    template <std::derived_from<PopUp> T>
    T* waitShown() {
        loop.stepUntil([&] { return shown<T>() != nullptr; });
        return shown<T>();
    }
    // Returns as soon as hiding has started, not when it has ended. Tests that check what happens
    // after the close run some 30 more frames.
    template <std::derived_from<PopUp> T>
    void waitGone() {
        loop.stepUntil([&] { return shown<T>() == nullptr; });
    }
    // Goes through the route rather than creating the window directly, so that mainClosed counts
    // how often the route's continuation runs.
    BattlePassMainPopUp* openMain() {
        BattlePassRouteMainPopUp::openPopUp([this] { ++mainClosed; });
        return waitShown<BattlePassMainPopUp>();
    }
    // Stages index the rows from zero. at() throws on a stage past the last row, so a wrong number
    // fails the test instead of reading beyond the vector.
    static BattlePassMainPopUpOneRow& row(BattlePassMainPopUp& main, std::size_t stage) {
        return *main.battlePassMainPopUpOneRows.at(stage);
    }
    // Reads the saved container and not the manager's memory, which proves that a claim was
    // persisted. Without a saved value it yields a default container. Callers step two frames
    // after a claim before reading.
    static BattlePassStateContainer storedLists() {
        return SecuredKeyValue::read(Manager::BATTLE_PASS_STORAGE_CONTAINER, BattlePassStateContainer());
    }
    // Sends the queued actions and steps until the request is over, then requires an empty queue,
    // so that a following stored() sees their result. The ASSERTs leave just this helper: the
    // calling test is marked failed but carries on.
    void deliver() {
        client.queue.pending.flush();
        ASSERT_TRUE(loop.stepUntil([&] { return !client.queue.pending.isRequestInProcess(); }));
        ASSERT_FALSE(client.queue.pending.holder()->hasPendingActions());
    }
    // Returns the server's record by value, so each call is a fresh snapshot. The lookup is
    // dereferenced unchecked and needs a logged-in player the server knows.
    ApiPlayer stored() { return *server.storedPlayer(client.queue.api.currentPlayer()->fullId.value_or("")); }
    // Copies only the server's core data into a throwaway Player, so the client's own balances
    // cannot influence the count.
    std::int32_t storedBoosters(Booster booster) {
        Player player;
        player.coreData = stored().coreData;
        return BoostersBalanceReader::getBoosterQuantity(readRecordBalances(player), booster);
    }
    // Writes the screen into $BW_UI_SHOT_DIR when it is set.
    void screenshot(const std::string& name) {
        // These 60 frames run whether or not a picture is written, so a test follows the same
        // timeline with and without the variable.
        loop.step(60);
        if (const char* dir = std::getenv("BW_UI_SHOT_DIR")) {
            EXPECT_TRUE(renderer->saveScreenshot(std::filesystem::path(dir) / name));
        }
    }

    test::LogCapture log;
    // Declaration order is construction order: the client needs the loop and the server's address,
    // the holders need the client's queue. Destruction runs in reverse, so keep this order when
    // adding members.
    test::FrameLoop loop;
    test::ServerHarness server;
    test::ClientHarness client{loop, server.baseUrl()};
    test::GameHoldersScope holders{client.queue};
    // Declared before uiSystem, which refers to it and must be destroyed first.
    std::unique_ptr<render::Renderer> renderer;
    std::unique_ptr<ui::UiSystem> uiSystem;
    HostScene* host = nullptr;
    int mainClosed = 0;
};

TEST_F(BattlePassScreensTest, TheMainWindowShowsTheBarTheCurrentStageAndTheClaimStates) {
    // Stage 2 with 1 point: the next step takes 3 points, so the label reads "1/3" and the bar
    // stands at one third.
    startPass(2, 1);
    BattlePassMainPopUp* main = openMain();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->progressBarPercentsLabel->text(), "1/3");
    EXPECT_EQ(main->progressBarQuantity->text(), "3");
    EXPECT_FLOAT_EQ(main->progressBar->value(), 1.0f / 3.0f);
    ASSERT_EQ(main->battlePassMainPopUpOneRows.size(), 44U);
    // Rows run from 0 to 43. With stage 2 reached, free rewards 0, 1 and 2 are ready and 3 to 43
    // are not; reaching a stage does not change its royale cell.
    for (std::size_t stage = 0; stage < 44; ++stage) {
        SCOPED_TRACE(stage);
        BattlePassMainPopUpOneRow& shownRow = row(*main, stage);
        EXPECT_EQ(shownRow.pointCount->text(), std::to_string(stage));
        EXPECT_EQ(shownRow.separator->activeSelf(), stage == 2) << "the separator is under the current stage";
        EXPECT_EQ(shownRow.passFreeItem->state(),
                  stage <= 2 ? BattlePassState::ReadyToTake : BattlePassState::Available);
        EXPECT_EQ(shownRow.passRoyaleItem->state(), BattlePassState::Available) << "royale rewards stay out of reach";
    }
    screenshot("battle_pass_main.png");
    main->hideInitiated();
    waitGone<BattlePassMainPopUp>();
    // waitGone returned at the start of the hide; the route continues after its end, hence the
    // extra frames before the count is read.
    loop.step(30);
    EXPECT_EQ(mainClosed, 1) << "the route continues once its window has closed";
}

TEST_F(BattlePassScreensTest, EachCellShowsItsRewardsPictureAndCount) {
    startPass(0, 0);
    BattlePassMainPopUp* main = openMain();
    ASSERT_NE(main, nullptr);
    struct Cell {
        std::size_t stage;
        bool royale;
        const char* quantity;
        const char* sprite;
    };
    // One sample for each kind of picture: energy, two boosters, chest, mystery box, pet and
    // coins. The pass is at stage 0, so most of these cells are unreached and still show their
    // reward.
    const Cell cells[] = {
        {0, false, "30m", "panel_icons/unlimited_energy"},
        {42, true, "3h", "panel_icons/unlimited_energy"},
        {1, false, "x1", "battle_pass/Start_Super"},
        {14, true, "x3", "battle_pass/Start_BombStripe"},
        {10, true, "x1", "battle_pass/Chest"},
        {43, true, "x1", "battle_pass/MysteryBox"},
        {25, true, "x1", "battle_pass/NewPet"},
        {2, false, "", "battle_pass/Coins"},
    };
    for (const Cell& cell : cells) {
        SCOPED_TRACE(testing::Message() << "stage " << cell.stage << (cell.royale ? " royale" : " free"));
        BattlePassMainPopUpOneRow& shownRow = row(*main, cell.stage);
        BattlePassMainPopUpOneRowItem& item = cell.royale ? *shownRow.passRoyaleItem : *shownRow.passFreeItem;
        EXPECT_EQ(item.quantity->text(), cell.quantity);
        EXPECT_EQ(item.rewardImage->spriteName(), cell.sprite);
    }
    // A cell without a count keeps the text it had.
    BattlePassMainPopUpOneRowItem& coins = *row(*main, 2).passFreeItem;
    // The coins label is already blank, so clearing it would go unnoticed. Writing "kept" first
    // tells a label left alone from one that was emptied.
    coins.quantity->setText("kept");
    BattlePassMainPopUpOneRow::setQuantityFromGift(coins, BonusGift(), BattlePassRewardsManager::RewardCoins);
    EXPECT_EQ(coins.quantity->text(), "kept");
}

TEST_F(BattlePassScreensTest, ClaimingAFreeRewardMarksItTakenOnceAndOpensItsGift) {
    startPass(2, 1);
    BattlePassMainPopUp* main = openMain();
    ASSERT_NE(main, nullptr);
    BattlePassMainPopUpOneRowItem& coins = *row(*main, 2).passFreeItem;
    // No frame runs between the click and the next check: the cell must turn Taken at once, which
    // is what stops a quick second click from claiming again.
    coins.rewardButton->onClick();
    EXPECT_EQ(coins.state(), BattlePassState::Taken);
    BattlePassRewardPopUp* reward = waitShown<BattlePassRewardPopUp>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->popupParams().type, BattlePassRewardType::Gift);
    EXPECT_EQ(reward->popupParams().gift.toJSON().ToString(), BonusGift().toJSON().ToString()) << "coins are empty";
    EXPECT_EQ(reward->popupParams().giftId, 1);
    loop.step(2);
    // The lists hold one flag per stage. Stage 2 was claimed and reads 1; stage 1 is ready but
    // unclaimed and stays 0.
    EXPECT_EQ(storedLists().battlePassButtonStatePassFree.at(2), 1);
    EXPECT_EQ(storedLists().battlePassButtonStatePassFree.at(1), 0);

    reward->hideInitiated();
    waitGone<BattlePassRewardPopUp>();
    // Clicks the cell now marked Taken. The gift count staying at 1 shows that no second gift was
    // numbered, which the missing window alone would not prove.
    coins.rewardButton->onClick();
    loop.step(30);
    EXPECT_EQ(shown<BattlePassRewardPopUp>(), nullptr) << "a taken reward opens nothing";
    EXPECT_EQ(engine::Preferences::current().getInt(Manager::BATTLE_PASS_GIFT_COUNT), 1);
    row(*main, 5).passFreeItem->rewardButton->onClick();
    loop.step(30);
    EXPECT_EQ(shown<BattlePassRewardPopUp>(), nullptr) << "an unreached reward opens nothing";
}

TEST_F(BattlePassScreensTest, TheGetOfAGiftCreditsItOnTheServerOnce) {
    startPass(2, 1);
    // Balances are compared with this starting value, so the test does not depend on what a new
    // player is given.
    const std::int32_t superchargers = storedBoosters(Booster::Supercharger);
    BattlePassMainPopUp* main = openMain();
    ASSERT_NE(main, nullptr);

    row(*main, 0).passFreeItem->rewardButton->onClick();
    BattlePassRewardPopUp* lives = waitShown<BattlePassRewardPopUp>();
    ASSERT_NE(lives, nullptr);
    // Two clicks with no frame between them, so the window is still there for the second. One
    // credit is 30 x 60 x 1000 = 1'800'000 ms.
    lives->getButton->onClick();
    lives->getButton->onClick();
    waitGone<BattlePassRewardPopUp>();
    deliver();
    const PlayerEnergyInfo energy = readEnergyInfo(*stored().mergeData);
    EXPECT_EQ(energy.unlimitedEnergyDuration, 1'800'000) << "30 minutes of unlimited energy, once";
    EXPECT_TRUE(energy.unlimitedEnergyStart.isTimeSet());

    row(*main, 1).passFreeItem->rewardButton->onClick();
    BattlePassRewardPopUp* booster = waitShown<BattlePassRewardPopUp>();
    ASSERT_NE(booster, nullptr);
    // The button and the close each could deliver the gift; together they must add one booster.
    // The energy is read again afterwards to show that the first gift was not sent along a second
    // time.
    booster->getButton->onClick();
    booster->hideInitiated();
    waitGone<BattlePassRewardPopUp>();
    deliver();
    EXPECT_EQ(storedBoosters(Booster::Supercharger), superchargers + 1);
    EXPECT_EQ(readEnergyInfo(*stored().mergeData).unlimitedEnergyDuration, 1'800'000);
    EXPECT_FALSE(log.contains("refused"));
}

TEST_F(BattlePassScreensTest, AClaimWhoseWindowCannotOpenIsCreditedAllTheSame) {
    startPass(2, 1);
    BattlePassMainPopUp* main = openMain();
    ASSERT_NE(main, nullptr);
    // Started just before the click, with no frame between, so the info window's opening is still
    // pending when the claim asks for its own window.
    BattlePassInfoRoute::startRoute(host, [] {});
    row(*main, 0).passFreeItem->rewardButton->onClick();
    ASSERT_NE(waitShown<BattlePassInfoPopUp>(), nullptr) << "the pending open keeps the reward window out";
    loop.step(30);
    EXPECT_EQ(shown<BattlePassRewardPopUp>(), nullptr);
    // Nobody pressed a get button in this test, yet the gift must reach the server: the player has
    // already lost the claim by the cell being taken.
    deliver();
    EXPECT_EQ(readEnergyInfo(*stored().mergeData).unlimitedEnergyDuration, 1'800'000);
}

TEST_F(BattlePassScreensTest, TheServerTakesTheLargestFreeGiftTheChestOfStage35) {
    // Stage 40 lies past 35, so the chest's free cell is ready to take.
    startPass(40, 0);
    const std::int32_t superchargers = storedBoosters(Booster::Supercharger);
    BattlePassMainPopUp* main = openMain();
    ASSERT_NE(main, nullptr);
    row(*main, 35).passFreeItem->rewardButton->onClick();
    BattlePassRewardPopUp* chest = waitShown<BattlePassRewardPopUp>();
    ASSERT_NE(chest, nullptr);
    chest->getButton->onClick();
    waitGone<BattlePassRewardPopUp>();
    deliver();
    // One chest carries several rewards in one gift: two superchargers and 60 x 60 x 1000 =
    // 3'600'000 ms of energy. The log check makes sure the request was not turned down.
    EXPECT_EQ(storedBoosters(Booster::Supercharger), superchargers + 2);
    EXPECT_EQ(readEnergyInfo(*stored().mergeData).unlimitedEnergyDuration, 3'600'000);
    EXPECT_FALSE(log.contains("refused"));
}

TEST_F(BattlePassScreensTest, TheNewPetOfStage25OpensAPetWindow) {
    startPass(30, 0);
    BattlePassMainPopUp* main = openMain();
    ASSERT_NE(main, nullptr);
    BattlePassMainPopUpOneRowItem& pet = *row(*main, 25).passRoyaleItem;
    // Stage 30 is past 25, but a royale cell stays Available, so this click must do nothing.
    pet.rewardButton->onClick();
    loop.step(10);
    EXPECT_EQ(shown<BattlePassRewardPopUp>(), nullptr) << "not available: nothing is claimed";
    // Sets the state by hand, as reaching the stage does not make a royale cell ready. The claim
    // path behind the button then runs as usual.
    pet.setStateRowItem(BattlePassState::ReadyToTake);
    pet.rewardButton->onClick();
    BattlePassRewardPopUp* reward = waitShown<BattlePassRewardPopUp>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->popupParams().type, BattlePassRewardType::Pet);
    EXPECT_EQ(reward->popupParams().petImage, "battle_pass/NewPet");
    EXPECT_EQ(reward->petOrAvatarSprite->spriteName(), "battle_pass/NewPet");
    screenshot("battle_pass_reward_pet.png");
    loop.step(2);
    // The royale list is separate from the free one; the claim has to land in the list of the cell
    // that was clicked.
    EXPECT_EQ(storedLists().battlePassButtonStatePassRoyale.at(25), 1);
}

// Whichever of get and close happens first sends the signal, and the other must stay silent. Since
// a listener credits the reward on this signal, a second one would mean a second credit.
TEST_F(BattlePassScreensTest, TheRewardWindowSignalsOnceWhicheverComesFirst) {
    struct Case {
        const char* name;
        BattlePassRewardType type;
        bool getFirst;
    };
    const Case cases[] = {{"get, then close", BattlePassRewardType::Gift, true},
                          {"close, then get", BattlePassRewardType::Gift, false},
                          {"pet: get, then close", BattlePassRewardType::Pet, true}};
    for (const Case& order : cases) {
        SCOPED_TRACE(order.name);
        BattlePassRewardPopUp::Params params;
        params.type = order.type;
        params.gift.unlimitedEnergy = 900'000;
        BattlePassRewardPopUp* reward = nullptr;
        // The window arrives through the callback, possibly some frames later, so the loop waits
        // for the pointer. It is reset in each round, otherwise the old window would satisfy the
        // wait.
        BattlePassRewardPopUp::create(host, params, [&reward](BattlePassRewardPopUp* made) { reward = made; });
        ASSERT_TRUE(loop.stepUntil([&] { return reward != nullptr; }));
        int signals = 0;
        reward->signalOnGetClick.addListener([&signals] { ++signals; });
        if (order.type == BattlePassRewardType::Gift) screenshot("battle_pass_reward_gift.png");
        // With getFirst the order is get, close, get; without it, close, get. Both must end at one
        // signal.
        if (order.getFirst) reward->onGetClicked();
        reward->hideInitiated();
        reward->onGetClicked();
        waitGone<BattlePassRewardPopUp>();
        EXPECT_EQ(signals, 1);
        // Lets the closing window finish before the next case creates another under the same host.
        loop.step(30);
    }
}

TEST_F(BattlePassScreensTest, TheInfoAndTutorialWindowsHideOnTheirButtonAndContinueOnce) {
    int continued = 0;
    BattlePassInfoRoute::startRoute(host, [&continued] { ++continued; });
    BattlePassInfoPopUp* info = waitShown<BattlePassInfoPopUp>();
    ASSERT_NE(info, nullptr);
    screenshot("battle_pass_info.png");
    // The second click meets a window that is already hiding; the route must still continue once.
    info->okButton()->onClick();
    info->okButton()->onClick();
    waitGone<BattlePassInfoPopUp>();
    loop.step(30);
    EXPECT_EQ(continued, 1);

    BattlePassTutorialRoute::startRoute(host, [&continued] { ++continued; });
    BattlePassTutorialPopUp* tutorial = waitShown<BattlePassTutorialPopUp>();
    ASSERT_NE(tutorial, nullptr);
    screenshot("battle_pass_tutorial.png");
    tutorial->hideInitiated();
    waitGone<BattlePassTutorialPopUp>();
    loop.step(30);
    // The counter is shared by both windows: 1 from the info window plus 1 from the tutorial.
    EXPECT_EQ(continued, 2);
}

TEST_F(BattlePassScreensTest, TheTicketWindowHidesAfterTheRefusedPurchaseAndChargesNothing) {
    startPass(0, 0);
    BattlePassMainPopUp* main = openMain();
    ASSERT_NE(main, nullptr);
    // Clicks the cell's own button, not its rewardButton: on a royale cell that opens the ticket
    // window instead of claiming.
    row(*main, 3).passRoyaleItem->rowItemButton->onClick();
    BattlePassRoyaleTicketPopUp* ticket = waitShown<BattlePassRoyaleTicketPopUp>();
    ASSERT_NE(ticket, nullptr);
    EXPECT_EQ(ticket->buyTicketButton()->label->text(), "Buy");
    screenshot("battle_pass_ticket.png");
    ticket->buyTicketButton()->onClick();
    // Checked without stepping, so the refusal and the start of the hide both happen inside the
    // click.
    EXPECT_TRUE(ticket->hideStarted());
    EXPECT_TRUE(log.contains("purchase of none refused"));
    EXPECT_FALSE(client.queue.pending.holder()->hasPendingActions()) << "nothing is charged";
    waitGone<BattlePassRoyaleTicketPopUp>();
    EXPECT_NE(shown<BattlePassMainPopUp>(), nullptr) << "the main window stays";
}

TEST_F(BattlePassScreensTest, TheEnterWindowNamesTheDaysLeftAndContinuesOnce) {
    EXPECT_EQ(BattlePassEnterEventPopUp::daysLeftText(1), "1 day");
    EXPECT_EQ(BattlePassEnterEventPopUp::daysLeftText(2), "2 days");
    int continued = 0;
    BattlePassEnterEventRoute::miniRoute(host, [&continued] { ++continued; });
    EXPECT_EQ(continued, 1) << "the mini-route continues at once";
    // Gives a window that was opened by mistake time to appear; checking at once would pass too
    // easily.
    loop.step(30);
    EXPECT_EQ(shown<BattlePassEnterEventPopUp>(), nullptr) << "and opens nothing";

    BattlePassEnterEventRoute::openPopUp(host, [&continued] { ++continued; });
    BattlePassEnterEventPopUp* enter = waitShown<BattlePassEnterEventPopUp>();
    ASSERT_NE(enter, nullptr);
    EXPECT_EQ(enter->timer->text(), "30 days");
    screenshot("battle_pass_enter.png");
    enter->continueButton()->onClick();
    // A close on top of the button's own must not continue the route again: the count goes from 1
    // to 2, not 3.
    enter->hideInitiated();
    waitGone<BattlePassEnterEventPopUp>();
    EXPECT_EQ(continued, 2);
}

TEST_F(BattlePassScreensTest, TheFinalWindowShowsOncePerPlayer) {
    int continued = 0;
    FinalBattlePassRoute::tryToStartRoute(host, [&continued] { ++continued; });
    // The flag is set within the call, before the window is on screen, so a second start is turned
    // away even if the first window was not closed.
    EXPECT_TRUE(Manager::Instance().isFinalBattlePassShowed());
    FinalBattlePassPopUp* final = waitShown<FinalBattlePassPopUp>();
    ASSERT_NE(final, nullptr);
    screenshot("battle_pass_final.png");
    final->continueButton()->onClick();
    final->continueButton()->onClick();
    waitGone<FinalBattlePassPopUp>();
    EXPECT_EQ(continued, 1);

    FinalBattlePassRoute::tryToStartRoute(host, [&continued] { ++continued; });
    EXPECT_EQ(continued, 2) << "with its flag set the route continues at once";
    loop.step(30);
    EXPECT_EQ(shown<FinalBattlePassPopUp>(), nullptr);
}

TEST_F(BattlePassScreensTest, AtTheLastStageTheBarIsFullWithoutLabelsOrSeparator) {
    // 43 is the last stage, so there is no next step to measure against. The 12 points do not
    // show: the bar is full and both labels are out of sight.
    startPass(43, 12);
    BattlePassMainPopUp* main = openMain();
    ASSERT_NE(main, nullptr);
    EXPECT_FLOAT_EQ(main->progressBar->value(), 1.0f);
    EXPECT_EQ(main->progressBarPercentsLabel->text(), "");
    EXPECT_FALSE(main->progressBarQuantityBackground->gameObject().activeSelf());
    for (const auto& shownRow : main->battlePassMainPopUpOneRows) EXPECT_FALSE(shownRow->separator->activeSelf());
    EXPECT_EQ(row(*main, 43).passFreeItem->state(), BattlePassState::ReadyToTake);
}

}  // namespace
}  // namespace bw
