/*
 * Plays the flash sale from the manager through the save queue to a local game server and compares
 * what the server stored with the client's record. SetUp logs in, starts the managers, gives the
 * player a level, known items and crystals, and then starts the demand manager and the ads. Queued
 * saves reach the server when deliver is called, so a check of server state follows a delivery.
 * The one long test buys a unit for crystals and one for a video, then lets the refresh step fall
 * back, also across a new log-in.
 */
#include <gtest/gtest.h>

#include "game/board/discovery/discoveries_manager.h"
#include "game/board/tables/flash_sale_fixture.h"
#include "game/board/tables/merge_entities_extensions.h"
#include "game/board/tables/merge_tables_manager.h"
#include "game/board/tables/stored_board_json.h"
#include "game/economy/levels/experience_save_action.h"
#include "game/economy/levels/player_experience.h"
#include "game/economy/wallet/crystals_manager.h"
#include "record/actions/merge_record_saves.h"
#include "services/ads/flash_sale_services_bridge.h"
#include "support/ads/scripted_ads.h"
#include "support/board/tables_fixture.h"
#include "support/log_capture.h"
#include "support/server/game_server_harness.h"

namespace bw {
namespace {

constexpr std::int64_t kHalfDay = MergeDemandManager::REFRESH_SALE_INTERVAL;

// The flash sale on the main board of a level-3 player, against the local game server, with the game's own
// flash-sale services and the scripted ad plug-in, whose videos the test ends as the player would.
class FlashSaleServerTest : public ::testing::Test {
protected:
    // A SetUp method and not a constructor, because gtest's ASSERT macros cannot be used in a
    // constructor.
    void SetUp() override {
        ASSERT_EQ(client.logIn(), ApiAuthenticateResult::Success);
        services.startManagers();
        DiscoveriesManager::Instance().init();
        FlashSaleServices::install(&bridge);
        queue().pending.addAction(std::make_shared<ExperienceSaveAction>(PlayerExperience(3, 0)),
                                  PendingActionMode::SaveLater);
        JSONObject known;
        // Covers both task items and the levels below them, nine in all, so the offer can be
        // filled with six items the player knows.
        known.set("knownItems", JSONArray::toArray(std::vector<std::string>{"tool:0", "tool:1", "tool:2", "tool:3",
                                                                            "flowerbed:0", "flowerbed:1", "flowerbed:2",
                                                                            "flowerbed:3", "flowerbed:4"}));
        queue().pending.addAction(std::make_shared<MergeRecordSaveAction>(MergeRecordSave::KnownItems, known),
                                  PendingActionMode::SaveLater);
        // Pays for the crystals unit bought later.
        CrystalsManager::Instance().cheatAddCrystals(200);
        deliver();
        // Bought units go to this board, so it is set before the demand manager starts.
        tasks.board = MergeTablesManager::Instance().getMainTableController().get();
        tasks.tasks = {{{"tool:3", 2}}, {{"flowerbed:4", 1}}};
        MergeDemandManager::Instance().init();
        // Videos then stay open until the test presses Close or Finish on the ad screen.
        ads.network().setPlayerDecides(true);
        ads.setUpRewardedVideos();
        loop.step(3);
    }
    void TearDown() override {
        // The slot points to a member of this fixture, so it is cleared before the members are
        // destroyed.
        FlashSaleServices::install(nullptr);
        DiscoveriesManager::relogin();
    }

    test::QueueFixture& queue() { return client.queue; }
    MergeDemandManager& manager() { return MergeDemandManager::Instance(); }
    void deliver() {
        queue().pending.flush();
        // The answer arrives while the loop runs, so frames are stepped until the request has
        // ended; an empty queue then shows that the saves were taken.
        ASSERT_TRUE(loop.stepUntil([&] { return !queue().pending.isRequestInProcess(); }));
        ASSERT_FALSE(queue().pending.holder()->hasPendingActions());
    }
    // Reads the player from the server's store and not from the client, so it shows just what has
    // been delivered.
    ApiPlayer stored() { return *server.storedPlayer(*queue().api.currentPlayer()->fullId); }
    MergeStoreOffer serverOffer() { return JSONObject::read<MergeStoreOffer>(stored().mergeData->storeOffer->json()); }
    MergeStoreOffer localOffer() {
        return JSONObject::read<MergeStoreOffer>(queue().localApi.currentPlayer()->storeOffer->json());
    }
    // The item ids of the main board's pending content on the server, in order.
    std::vector<std::string> serverPending() {
        std::vector<std::string> ids;
        const ApiPlayer player = stored();
        // The board is looked up under "main", the id the task fixture gives its controller.
        const RawJsonRecord* board = MergeEntitiesExtensions::getTable(*player.mergeData, "main");
        const JSONArray pending = StoredBoardJson::pendingContent(board->json());
        for (int i = 0; i < pending.Count(); ++i) ids.push_back(pending.getObject(i)->getString("item").value_or(""));
        return ids;
    }
    std::int32_t serverStep() { return stored().mergeData->flashSaleInfo->json().getInt("saleRefreshStep"); }
    std::size_t indexOf(MergeOfferCurrency currency) {
        const MergeStoreOffer offer = localOffer();
        for (std::size_t i = 0; i < offer.offers.size(); ++i) {
            if (offer.offers[i].currency == currency) return i;
        }
        // ASSERT macros need a void function, so the failure is recorded and 0 is returned as a
        // valid index for a filled offer.
        ADD_FAILURE() << "no item of that currency";
        return 0;
    }
    // Moves the client's game time to the moment.
    void timeTo(std::int64_t moment) { queue().deviceClock.shiftWallClockMs(moment - queue().serverTime.backendNow()); }

    test::LogCapture log;
    test::FrameLoop loop;
    test::ServerHarness server{std::nullopt, 0, test::developmentServer};
    test::ClientHarness client{loop, server.baseUrl()};
    test::BoardServicesScope services{client.queue};
    test::FixtureMainTasks tasks;
    FlashSaleServicesBridge bridge;
    test::ScriptedAds ads;
};

TEST_F(FlashSaleServerTest, TheOfferUnitsAndRefreshesReachTheGameServer) {
    ASSERT_EQ(stored().mergeData->experienceInfo->json().getInt("level"), 3);
    manager().generateOffer(false);
    deliver();
    ASSERT_EQ(localOffer().offers.size(), 6u);
    // Comparing the full JSON covers the order of the items, their amounts and the expiry.
    EXPECT_EQ(serverOffer().toJSON().ToString(), localOffer().toJSON().ToString());
    EXPECT_EQ(localOffer().offers.front().currency, MergeOfferCurrency::Video) << "a payer's one video item first";

    // A crystals unit.
    const std::size_t crystalsAt = indexOf(MergeOfferCurrency::Crystals);
    // Copied before the purchase, as the stored item changes with it; the copy gives the expected
    // price and amount.
    const MergeOfferItem crystals = localOffer().offers[crystalsAt];
    const std::int32_t before = stored().coreData->crystals;
    ASSERT_TRUE(manager().buyOfferItem(RefererCategory::GameStoreFlashSale, crystals, std::nullopt));
    deliver();
    // One purchase takes the item's price once and one unit from its amount.
    EXPECT_EQ(stored().coreData->crystals, before - crystals.price);
    EXPECT_EQ(serverOffer().offers[crystalsAt].itemQuantity.amount, crystals.itemQuantity.amount - 1);
    ASSERT_FALSE(serverPending().empty());
    // A bought item goes to the front of the pending content.
    EXPECT_EQ(serverPending().front(), crystals.itemQuantity.mergeItemSerializationId);

    // A video unit: closed, nothing; finished, one unit.
    const MergeOfferItem video = localOffer().offers.front();
    // False, because the unit is sold after the video and not at the tap.
    EXPECT_FALSE(manager().buyOfferItem(RefererCategory::GameStoreFlashSale, video, std::nullopt));
    ASSERT_TRUE(ads.screen.isShown());
    ads.screen.press(devices::IAdScreen::Event::Close);
    // The feature hears the result after the wait for the next video.
    ASSERT_TRUE(loop.stepUntil([&] { return !ads.viewer.isVideoActive().value() && ads.manager.isReadyToShow(); }));
    // Without these frames the unchanged amount would prove nothing, since the result might not
    // have arrived yet.
    loop.step(11 * 60);
    EXPECT_EQ(localOffer().offers.front().itemQuantity.amount, video.itemQuantity.amount);
    // The crystals unit is already in the list, so the video unit is checked as one more than
    // this.
    const std::size_t pendingBefore = serverPending().size();

    manager().buyOfferItem(RefererCategory::GameStoreFlashSale, video, std::nullopt);
    ASSERT_TRUE(ads.screen.isShown());
    ads.screen.press(devices::IAdScreen::Event::Finish);
    loop.step(11 * 60);
    // The finished video changes the local record first; the server learns of the unit with this
    // delivery.
    deliver();
    EXPECT_EQ(serverOffer().offers.front().itemQuantity.amount, video.itemQuantity.amount - 1);
    EXPECT_EQ(serverPending().size(), pendingBefore + 1);
    EXPECT_EQ(serverPending().front(), video.itemQuantity.mergeItemSerializationId);

    // Two refreshes, then the step falls back with the time and keeps its end across a new log-in.
    const std::int64_t refreshed = queue().serverTime.backendNow();
    manager().refreshSale();
    manager().refreshSale();
    deliver();
    EXPECT_EQ(serverStep(), 2);
    // At exactly one interval the step is still 2 and the price 40; the next millisecond brings
    // step 1 and 20.
    timeTo(refreshed + kHalfDay);
    manager().updateTime();
    EXPECT_EQ(manager().getRefreshSaleCrystalsPrice(), 40);
    timeTo(refreshed + kHalfDay + 1);
    manager().updateTime();
    EXPECT_EQ(manager().getRefreshSaleCrystalsPrice(), 20);
    deliver();
    // The fall itself is saved, so the server holds the new step without another refresh.
    EXPECT_EQ(serverStep(), 1);

    // The old manager's subscriptions and the manager itself go before the client logs in again.
    queue().localApi.ManagersContext().unsubscribeAll();
    MergeDemandManager::relogin();
    ASSERT_EQ(client.logIn(), ApiAuthenticateResult::Success);
    // The time is set before init, so the new manager starts an hour into the step-1 window and
    // must find the price from the stored state, without a call to updateTime.
    timeTo(refreshed + kHalfDay + 3'600'000);
    MergeDemandManager::Instance().init();
    EXPECT_EQ(manager().getRefreshSaleCrystalsPrice(), 20);
    // Measured from the first refreshes and not from the log-in: the window must end here even
    // though the manager is new.
    timeTo(refreshed + 2 * kHalfDay + 1);
    manager().updateTime();
    EXPECT_EQ(manager().getRefreshSaleCrystalsPrice(), 10);
    deliver();
    EXPECT_EQ(serverStep(), 0);
}

}  // namespace
}  // namespace bw
