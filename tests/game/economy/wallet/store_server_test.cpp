/*
 * Plays the store and the rewarded video through their real pop-ups, in a headless scene, and
 * follows the reward into the record of a local game server. A route opens a pop-up over the Town
 * scene, a button click changes the client's managers, and a delivery sends the queued actions.
 * The tests compare amounts before and after on both sides. The fixture installs shared services
 * and takes them out again, so a test must log in and open Town before it starts a route.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "game/economy/rewards/player_daily_rewarded_video.h"
#include "game/economy/wallet/coins_manager.h"
#include "game/economy/wallet/crystals_manager.h"
#include "game/economy/wallet/payments_manager.h"
#include "game/economy/wallet/pricelist_manager.h"
#include "platform/devices/fake_store.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/render/headless_backend.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_root.h"
#include "screens/economy/rewards/daily_rewarded_video_route.h"
#include "screens/economy/rewards/rewarded_video_pop_up.h"
#include "screens/economy/wallet/purchase_screens.h"
#include "screens/store/crystals_pop_up_one_row.h"
#include "screens/store/game_store_pop_up.h"
#include "screens/store/game_store_route.h"
#include "shell/loading/loading_task_runner.h"
#include "support/economy/store_screens_fixture.h"
#include "support/log_capture.h"
#include "support/server/game_holders_scope.h"
#include "support/server/game_server_harness.h"
#include "support/server/store_charge_scope.h"

namespace bw {
namespace {

// The store and the video coins of a logged-in client of a local game server, over a scene "Town".
class StoreServerTest : public ::testing::Test {
protected:
    // The pop-up scenes have to be registered before a route can open them. The renderer is made
    // before the UI system that is built on it.
    StoreServerTest() {
        const std::string dataDir = std::getenv("BW_DATA_DIR") ? std::getenv("BW_DATA_DIR") : "data";
        engine::Engine::current().application().setDataPath(dataDir);
        dropManagers();
        devices::FakeStore::reset();
        std::ifstream file(dataDir + "/../gameserver/data/price_list.json");
        std::stringstream text;
        text << file.rdbuf();
        PricelistManager::Instance().setNewPriceList(
            std::make_shared<const FullPriceList>(FullPriceList::fromJSON(JSONObject::createFromString(text.str()))));
        PaymentsManager::installForTests(nullptr);
        // Only a pointer is handed over and the fixture keeps the object, so the destructor has to
        // uninstall it before the members go.
        RewardedVideoServices::install(&videos);
        GameStoreRoute::install();
        renderer = std::make_unique<render::Renderer>(std::make_unique<render::HeadlessBackend>(540, 960),
                                                      render::RendererOptions{});
        ui = std::make_unique<ui::UiSystem>(loop.engine, *renderer);
        ui::addUiRoot(*engine::GameObject::create("UI Root"));
        loop.engine.scenes().registerScene("Town", [](engine::GameObject& root) {
            root.addComponent<ui::Panel>();
            root.addComponent<test::StoreTestScene>();
        });
        GameStorePopUp::registerScene(loop.engine.scenes());
        RewardedVideoPopUp::registerScene(loop.engine.scenes());
    }
    ~StoreServerTest() override {
        // The teardown order matters: subscriptions go first, while the client and the screens
        // exist, then the UI system, then the renderer it was built on. The shared services are
        // cleared last, so the next test finds none that point into this fixture.
        client.queue.localApi.ManagersContext().unsubscribeAll();
        ui.reset();
        renderer.reset();
        PurchaseScreens::current() = PurchaseScreens();
        RewardedVideoServices::install(nullptr);
        PaymentsManager::installForTests(nullptr);
        devices::FakeStore::reset();
        dropManagers();
    }
    static void dropManagers() {
        CoinsManager::relogin();
        CrystalsManager::relogin();
    }
    // The managers are initialised after the login because they work on the logged-in player's
    // record. The scene pointer arrives through the callback while the loop runs the loading task,
    // so town is null until then.
    void logInAndOpenTown() {
        ASSERT_EQ(client.logIn(), ApiAuthenticateResult::Success);
        CoinsManager::Instance().init();
        CrystalsManager::Instance().init();
        LoadingTaskRunner runner("Test.Town",
                                 GameScene::getOpenSceneLoadingTask<test::StoreTestScene>(
                                     "Town", [this](test::StoreTestScene& scene) { town = &scene; }, nullptr));
        loop.run(runner.execute());
        ASSERT_NE(town, nullptr);
    }
    // Steps frames until a direct child of Town carries the wanted pop-up. One that has started to
    // hide is passed over, so a closing pop-up is not mistaken for a new one. The result is null
    // when none appears in time, and the caller has to test for that.
    template <std::derived_from<PopUp> T>
    T* waitForPopUp() {
        T* found = nullptr;
        loop.stepUntil([&] {
            for (const auto& child : town->children()) {
                if (engine::GameObject* object = child.get()) {
                    if (T* popUp = object->getComponent<T>(); popUp && !popUp->hideStarted()) found = popUp;
                }
            }
            return found != nullptr;
        });
        return found;
    }
    Player& record() { return *client.queue.api.currentPlayer(); }
    // Flushes the queue and waits for the answer; the stored record can be compared only after
    // this.
    void deliver() {
        client.queue.pending.flush();
        ASSERT_TRUE(loop.stepUntil([&] { return !client.queue.pending.isRequestInProcess(); }));
        ASSERT_FALSE(client.queue.pending.holder()->hasPendingActions());
    }
    // Asks the server again on each call and throws when it has no such player.
    ApiPlayer stored() {
        const auto player = server.storedPlayer(record().fullId.value_or(""));
        if (!player) throw std::runtime_error("no stored player");
        return *player;
    }

    test::LogCapture log;
    test::FrameLoop loop;
    test::ServerHarness server{std::nullopt, 0, test::developmentServer};
    test::ClientHarness client{loop, server.baseUrl()};
    test::StoreChargeScope storeCharges{client.api};
    test::GameHoldersScope holders{client.queue};
    std::unique_ptr<render::Renderer> renderer;
    std::unique_ptr<ui::UiSystem> ui;
    test::StoreTestScene* town = nullptr;
    test::ScriptedVideos videos;
};

// The same starting amount serves for both sides, so the client and the server must agree before
// the purchase as well. The client gains the 105 crystals at once; the delivery must then give the
// same sum, or the server's answer would correct the client.
TEST_F(StoreServerTest, APackBoughtInTheStoreRaisesCrystalsOnTheClientAndInTheServersRecord) {
    logInAndOpenTown();
    std::vector<bool> results;
    GameStoreRoute::gameStoreRoute(*town).startGameStoreRoute(
        GameStoreRoute::Params(RefererCategory::LevelScene, "", GameStoreRoute::NotEnoughCurrencyType::None),
        std::nullopt, [&](bool bought) { results.push_back(bought); });
    GameStorePopUp* store = waitForPopUp<GameStorePopUp>();
    ASSERT_NE(store, nullptr);
    loop.step(3);
    const std::int32_t before = CrystalsManager::Instance().crystalsQuantity();
    // The first row of the store sells crystals_2, and the route reports the result only when the
    // purchase has ended.
    store->crystalsRows[0]->priceButton->onClick();
    ASSERT_TRUE(loop.stepUntil([&] { return !results.empty(); }));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(CrystalsManager::Instance().crystalsQuantity(), before + 105) << "crystals_2";

    deliver();
    EXPECT_EQ(stored().coreData->crystals, before + 105);
    EXPECT_EQ(CrystalsManager::Instance().crystalsQuantity(), before + 105) << "the server's answer agrees";
}

TEST_F(StoreServerTest, CollectedVideoCoinsAndTheWatchTimeReachTheServer) {
    logInAndOpenTown();
    const std::int32_t before = CoinsManager::Instance().coinsQuantity();
    DailyRewardedVideoRoute::startRewardedVideoRoute(VideoAdReferrer::BuyCoinsFreeVideo, *town, [] {});
    // The scripted video is ended by hand, as watched to the end; the pop-up with the reward
    // follows from that.
    videos.end(true);
    RewardedVideoPopUp* result = waitForPopUp<RewardedVideoPopUp>();
    ASSERT_NE(result, nullptr);
    result->buttonCollect->onClick();
    loop.step(3);
    EXPECT_EQ(CoinsManager::Instance().coinsQuantity(), before + 60);
    // The client notes a watch time of its own before anything is sent; the stored one is looked
    // at separately below.
    const BackendTime watched = readDailyRewardedVideo(record()).lastRewardedVideoWatch;
    ASSERT_TRUE(watched.isTimeSet());

    deliver();
    // One copy of the stored record serves the checks below, so the coins and the watch time come
    // from the same state.
    const ApiPlayer kept = stored();
    EXPECT_EQ(kept.coreData->coins, before + 60);
    ASSERT_TRUE(kept.ongoingEvents);
    const std::optional<JSONObject> state = kept.ongoingEvents->json().getObject("dailyRewardedVideo");
    ASSERT_TRUE(state);
    // The watch time is compared with the machine's real clock, with a minute of tolerance either
    // way, and not with the time the client noted.
    EXPECT_NEAR(
        state->getLong("lastRewardedVideoWatch"),
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count(),
        60'000)
        << "the server's clock, not the client's";
    // Both queued actions must be accepted; one refused would lower the first number.
    EXPECT_TRUE(log.contains("applied 2 of 2 actions"));
}

}  // namespace
}  // namespace bw
