/*
 * Checks how the flash sale makes offers, sells their units and prices its refreshes, without a
 * server. A small catalogue with chosen prices, rarities and flags makes the expected choices
 * countable, and the scripted services and tasks decide what is known and demanded. The manager
 * writes offers and refresh state as queued saves, and the tests read the result back from the
 * local player record. Time moves when a test shifts the device clock, which the board clock
 * follows through the server time. Offers are random, so the tests repeat rounds and check rules,
 * or reseed to get the same offer twice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/board/model/board_clock.h"
#include "game/board/tables/flash_sale_fixture.h"
#include "game/board/tables/flash_sale_save_action.h"
#include "game/board/tables/store_offer_save_action.h"
#include "record/player/merge_player.h"
#include "support/board/board_fixture.h"
#include "support/frame_loop.h"
#include "support/server/game_holders_scope.h"
#include "support/server/server_fixture.h"

namespace bw {
namespace {

using test::offerIds;

// The span after which a refresh step falls back by one; the tests stand exactly on this border
// and one millisecond past it.
constexpr std::int64_t kHalfDay = MergeDemandManager::REFRESH_SALE_INTERVAL;

// Three chains with set prices and rarities, a producer chain, and a chain no offer may show.
class FlashSaleOfferTest : public ::testing::Test {
protected:
    // The catalogue is filled before the manager starts, and the record is published and the clock
    // source set before init, so the new manager starts with this test's data and time.
    FlashSaleOfferTest() {
        // The numbers sit on borders: prices 20 and 21 on either side of the unit limit, and
        // rarities 60 and 100 on either side of what the fallback test counts as rare.
        chain("tool", {4, 8, 16, 20, 21, 60}, {10, 30, 60, 100, 150, 300});
        chain("shell", {5, 9, 12, 18, 40}, {20, 40, 110, 120, 200});
        chain("leaf", {6, 7, 30}, {100, 100, 100});
        catalogue.addChain("mill", 3)->isGeneratorGroup = true;
        // Its items must stay out even when an offer is filled up from the whole catalogue.
        for (const MergeItemPtr& item : catalogue.addChain("secret", 2)->items) item->prohibitAdvertising = true;
        test::seedSharedRandom(20240601);
        loop.run(queue.pending.prepareForUse());
        queue.publishFreshRecord();
        MergeDemandManager::relogin();
        BoardClock::setSource([this] { return now(); });
        MergeDemandManager::Instance().init();
    }
    ~FlashSaleOfferTest() override {
        // Subscriptions go before the manager they may point to, and the clock source goes because
        // it captures this fixture.
        queue.localApi.ManagersContext().unsubscribeAll();
        MergeDemandManager::relogin();
        BoardClock::setSource(nullptr);
    }

    // Both lists need one entry per level: the chain's length comes from the prices, and the
    // rarities are read by the same index.
    void chain(const std::string& id, const std::vector<std::int32_t>& prices, const std::vector<float>& rarities) {
        const MergeItemGroupPtr group = catalogue.addChain(id, static_cast<int>(prices.size()));
        for (std::size_t level = 0; level < prices.size(); ++level) {
            group->items[level]->purchasePrice = prices[level];
            group->items[level]->rarity = rarities[level];
        }
    }
    MergeDemandManager& manager() { return MergeDemandManager::Instance(); }
    std::optional<MergeStoreOffer> recordOffer() {
        const auto& stored = queue.localApi.currentPlayer()->storeOffer;
        // Reads the offer back through its JSON, so the tests see what was saved and not the
        // manager's own copy. Gives nullopt while no offer is stored.
        return stored ? std::optional(JSONObject::read<MergeStoreOffer>(stored->json())) : std::nullopt;
    }
    PlayerFlashSaleInfo recordInfo() { return PlayerFlashSaleInfo::readFromRecord(*queue.localApi.currentPlayer()); }
    // Counts by action id, because offer saves and refresh saves share one queue.
    std::size_t queuedCount(std::string_view actionId) const {
        const auto& parcels = queue.pending.holder()->pending_actions;
        return static_cast<std::size_t>(std::count_if(
            parcels.begin(), parcels.end(), [&](const auto& parcel) { return parcel.actionType == actionId; }));
    }
    void advance(std::int64_t ms) { queue.deviceClock.shiftWallClockMs(ms); }
    std::int64_t now() const { return queue.serverTime.backendNow(); }
    // Drops the manager and starts a new one, as a new log-in does.
    void logInAgain() {
        // The queue and its local record stay as they are, so whatever the new manager knows about
        // the past has to come from the record.
        queue.localApi.ManagersContext().unsubscribeAll();
        MergeDemandManager::relogin();
        BoardClock::setSource([this] { return now(); });
        MergeDemandManager::Instance().init();
    }

    test::FixtureCatalogue catalogue;
    test::ScopedCatalogue installed{catalogue};
    test::FrameLoop loop;
    test::QueueFixture queue;
    test::GameHoldersScope holders{queue};
    test::ScriptedFlashSale services;
    test::FixtureMainTasks tasks;
};

TEST_F(FlashSaleOfferTest, FutureDemandHalvesPerLevelUpAndIsComputedAtEachRequest) {
    struct Case {
        const char* name;
        std::vector<std::vector<MergeItemQuantity>> tasks;
        std::map<std::string, std::pair<std::int32_t, std::int32_t>> expected;  // id -> demand, levels behind
    };
    // Halving is whole-number division done for each task before adding. In the second case tool:1
    // gives tool:2 and tool:3 4/2 = 2 and 1, and tool:2 gives tool:3 and tool:4 2 and 1, so tool:3
    // ends at 2 + 1 = 3. An item with demand 0 is still listed.
    const std::vector<Case> cases{
        {"8 of tool:1 ask 4, 2, 1 and 0 up the chain",
         {{{"tool:1", 8}}},
         {{"tool:2", {4, 1}}, {"tool:3", {2, 2}}, {"tool:4", {1, 3}}, {"tool:5", {0, 4}}}},
        {"two tasks add up; the nearest named item keeps the smaller distance",
         {{{"tool:1", 4}}, {{"tool:2", 4}}},
         {{"tool:2", {2, 1}}, {"tool:3", {3, 1}}, {"tool:4", {1, 2}}, {"tool:5", {0, 3}}}},
        {"the top of a chain has nothing above it", {{{"tool:5", 4}}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The manager is not told about the change: the next request must already see the new
        // tasks.
        tasks.tasks = c.tasks;
        const MergeDemand future = manager().getTasksDemandWithHigherLevels(&tasks);
        std::map<std::string, std::pair<std::int32_t, std::int32_t>> found;
        for (const MergeItemDemand* item : future.getItems([](const auto&) { return true; }, DemandMode::None)) {
            found[item->item->serializeId()] = {item->demand, item->levelsBehindRequiredForTask};
            // These items lie above the named one, so the distance upwards has no meaning and
            // stays at -1.
            EXPECT_EQ(item->levelsTillRequiredForTask, -1);
        }
        EXPECT_EQ(found, c.expected);
    }

    // No restore is needed, as gtest builds a new fixture, and with it a new catalogue, for each
    // test.
    catalogue.item("tool", 3)->prohibitAdvertising = true;
    tasks.tasks = {{{"tool:1", 8}}};
    const MergeDemand skipped = manager().getTasksDemandWithHigherLevels(&tasks);
    EXPECT_FALSE(skipped.getExistingItemDemand(*catalogue.item("tool", 3), DemandMode::None));
    ASSERT_TRUE(skipped.getExistingItemDemand(*catalogue.item("tool", 4), DemandMode::None));
    // 8 halves to 4 at tool:2, to 2 at the skipped tool:3 and to 1 at tool:4.
    EXPECT_EQ(skipped.getExistingItemDemand(*catalogue.item("tool", 4), DemandMode::None)->demand, 1)
        << "the halving goes on past a level that prohibits advertising";
    // A missing controller gives an empty demand.
    EXPECT_EQ(manager().getTasksDemandWithHigherLevels(nullptr).groupDemands.size(), 0u);
}

TEST_F(FlashSaleOfferTest, UnitsAre5To10UpToACrystalPriceOf20And3To5Above) {
    const auto drawn = [&](const MergeItem& item) {
        std::set<std::int32_t> amounts;
        // With at most six possible amounts, 300 draws make it very unlikely that one of them is
        // missed, so the whole set can be compared.
        for (int i = 0; i < 300; ++i) amounts.insert(manager().calculateOfferItemAmount(item));
        return amounts;
    };
    EXPECT_EQ(drawn(*catalogue.item("tool", 3)), (std::set<std::int32_t>{5, 6, 7, 8, 9, 10})) << "price 20";
    EXPECT_EQ(drawn(*catalogue.item("tool", 4)), (std::set<std::int32_t>{3, 4, 5})) << "price 21";
}

TEST_F(FlashSaleOfferTest, AnOfferHoldsSixItemsWithItsVideoItemsFirst) {
    tasks.tasks = {{{"tool:3", 2}}, {{"shell:4", 1}}};
    // A payer gets one video item and a non-payer two; the total stays six, so crystal items
    // number five or four.
    for (const auto& [pricing, videos] : {std::pair{FlashSalePricing::Payer, 1}, {FlashSalePricing::NonPayer, 2}}) {
        SCOPED_TRACE(videos);
        services.pricing = pricing;
        for (int round = 0; round < 20; ++round) {
            const MergeStoreOffer offer = manager().generateNewOffer();
            ASSERT_EQ(offer.offers.size(), 6u);
            // Exact equality works because the manager's board clock and now() read the same
            // source.
            EXPECT_EQ(offer.validUntil, now() + MergeDemandManager::OFFER_EXPIRATION_TIME);
            std::set<std::string> ids;
            for (std::size_t i = 0; i < offer.offers.size(); ++i) {
                const MergeOfferItem& item = offer.offers[i];
                const MergeItemPtr merge = item.itemQuantity.item();
                ASSERT_TRUE(merge);
                ids.insert(merge->serializeId());
                EXPECT_EQ(item.placement, RefererCategory::GameStoreFlashSale);
                EXPECT_EQ(item.tableId, "main");
                // Position decides the kind: the video items come first, then the crystal items.
                if (static_cast<int>(i) < videos) {
                    EXPECT_EQ(item.currency, MergeOfferCurrency::Video);
                    // The price of a video item counts videos, one for a unit, and does not depend
                    // on the item's purchase price.
                    EXPECT_EQ(item.price, 1);
                    // Video items come from the two lowest levels of a chain.
                    EXPECT_LE(merge->level, 1);
                } else {
                    EXPECT_EQ(item.currency, MergeOfferCurrency::Crystals);
                    EXPECT_EQ(item.price, merge->purchasePrice);
                }
                // The unit range follows the purchase price for video items too, although they are
                // not paid in crystals.
                const bool cheap = merge->purchasePrice <= 20;
                EXPECT_GE(item.itemQuantity.amount, cheap ? 5 : 3);
                EXPECT_LE(item.itemQuantity.amount, cheap ? 10 : 5);
            }
            // The set drops repeats, so a size of six means six different items.
            EXPECT_EQ(ids.size(), 6u) << "no item twice";
        }
    }
}

TEST_F(FlashSaleOfferTest, TheActiveBoardEventsItemsFollowTheSixUnchanged) {
    tasks.tasks = {{{"tool:3", 2}}, {{"shell:4", 1}}};
    // Its one unit, price, board and placement differ from what the manager gives its own items,
    // so a rewritten field would show in the JSON.
    MergeOfferItem own;
    own.itemQuantity = MergeItemQuantity("leaf:2", 1);
    own.price = 5;
    own.tableId = "travel-world";
    own.placement = RefererCategory::MapScene;
    services.eventItems = {own};
    const MergeStoreOffer offer = manager().generateNewOffer();
    ASSERT_EQ(offer.offers.size(), 7u);
    EXPECT_EQ(offer.offers.back().toJSON().ToString(), own.toJSON().ToString()) << "its board and placement kept";
}

TEST_F(FlashSaleOfferTest, NoProducerChainAndNoUnknownItemIsOfferedForAVideo) {
    // The known items of level 0 or 1 are mill:0 and mill:1, both from the producer chain, so
    // nothing is left to offer for a video. Seven known items of the other chains are enough to
    // fill six places without the catalogue fallback.
    tasks.tasks = {{{"mill:2", 1}}, {{"tool:5", 1}}, {{"shell:4", 1}}};
    services.knowsEverything = false;
    services.known = {"mill:0", "mill:1", "tool:2", "tool:3", "tool:4", "tool:5", "shell:2", "shell:3", "shell:4"};
    for (int round = 0; round < 20; ++round) {
        const MergeStoreOffer offer = manager().generateNewOffer();
        for (const MergeOfferItem& item : offer.offers) {
            EXPECT_NE(item.currency, MergeOfferCurrency::Video) << item.itemQuantity.mergeItemSerializationId;
            EXPECT_TRUE(services.known.count(item.itemQuantity.mergeItemSerializationId))
                << "an unknown demanded item is left out";
        }
    }
}

TEST_F(FlashSaleOfferTest, TheCrystalItemsFallBackFromRareToLowerPartsToDemandedToCatalogueItems) {
    tasks.tasks = {{{"tool:5", 1}}, {{"shell:4", 1}}, {{"leaf:2", 1}}};
    // Parts with a rarity of 100 or more that lie below a named item. There are six, so five
    // remain for crystals even if the video item takes leaf:0 or leaf:1.
    const std::set<std::string> rareParts{"tool:3", "tool:4", "shell:2", "shell:3", "leaf:0", "leaf:1"};
    // The items the tasks name are not parts, so they must wait until the parts run out.
    const std::set<std::string> named{"tool:5", "shell:4", "leaf:2"};
    struct Case {
        const char* name;
        std::set<std::string> known;  // empty: every item
        std::function<void(const std::vector<MergeOfferItem>& crystals)> check;
        bool withVideo;
    };
    // Each case knows fewer items and so pushes the choice one stage further. Without the leaf
    // chain four rare parts remain for five places. In the third case shell:0 is the one item low
    // enough for a video, which leaves exactly the five listed. In the last, three known items
    // cannot fill six places.
    const std::vector<Case> cases{
        {.name = "rare parts below a named item",
         .known = {},
         .check =
             [&](const auto& crystals) {
                 for (const auto& item : crystals)
                     EXPECT_TRUE(rareParts.count(item.itemQuantity.mergeItemSerializationId));
             },
         .withVideo = true},
        {.name = "parts below a named item when too few are rare",
         .known = {"tool:0", "tool:1", "tool:2", "tool:3", "tool:4", "tool:5", "shell:0", "shell:1", "shell:2",
                   "shell:3", "shell:4"},
         .check =
             [&](const auto& crystals) {
                 // Counts the crystal items outside the rare set; four rare parts cannot fill five
                 // places, so at least one must appear.
                 int common = 0;
                 for (const auto& item : crystals) {
                     EXPECT_FALSE(named.count(item.itemQuantity.mergeItemSerializationId));
                     common += rareParts.count(item.itemQuantity.mergeItemSerializationId) ? 0 : 1;
                 }
                 EXPECT_GT(common, 0);
             },
         .withVideo = true},
        {.name = "every known demanded item when too few are parts",
         .known = {"tool:5", "shell:4", "tool:4", "tool:3", "shell:3", "shell:0"},
         .check =
             [&](const auto& crystals) {
                 std::set<std::string> ids;
                 for (const auto& item : crystals) ids.insert(item.itemQuantity.mergeItemSerializationId);
                 // An exact set, because the five remaining items fill the five places in any
                 // random order.
                 EXPECT_EQ(ids, (std::set<std::string>{"tool:5", "shell:4", "tool:4", "tool:3", "shell:3"}));
             },
         .withVideo = true},
        {.name = "catalogue items after the known demanded ones, without video items",
         .known = {"tool:5", "shell:4", "shell:0"},
         .check =
             [&](const auto& crystals) {
                 std::set<std::string> ids;
                 for (const auto& item : crystals) {
                     ids.insert(item.itemQuantity.mergeItemSerializationId);
                     EXPECT_FALSE(item.itemQuantity.mergeItemSerializationId.starts_with("secret"));
                 }
                 // Just three items are known, so six different ids prove that at least three were
                 // taken from outside the known set.
                 EXPECT_EQ(ids.size(), 6u);
                 EXPECT_TRUE(ids.count("tool:5") && ids.count("shell:4"));
             },
         .withVideo = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.knowsEverything = c.known.empty();
        services.known = c.known;
        for (int round = 0; round < 10; ++round) {
            const MergeStoreOffer offer = manager().generateNewOffer();
            ASSERT_EQ(offer.offers.size(), 6u);
            std::vector<MergeOfferItem> crystals;
            for (const MergeOfferItem& item : offer.offers) {
                if (item.currency == MergeOfferCurrency::Crystals) crystals.push_back(item);
            }
            // Without a video item its place goes to a sixth crystal item.
            EXPECT_EQ(crystals.size(), c.withVideo ? 5u : 6u);
            c.check(crystals);
        }
    }
}

TEST_F(FlashSaleOfferTest, GenerateOfferWithoutForceKeepsAValidOffer) {
    tasks.tasks = {{{"tool:3", 2}}, {{"shell:4", 1}}};
    manager().generateOffer(false);
    ASSERT_TRUE(recordOffer()) << "no offer yet: a new one";
    const std::string first = recordOffer()->toJSON().ToString();
    EXPECT_EQ(queuedCount(StoreOfferSaveAction::kActionId), 1u);

    // Moves to exactly validUntil, which still counts as valid.
    advance(MergeDemandManager::OFFER_EXPIRATION_TIME);
    manager().generateOffer(false);
    EXPECT_EQ(recordOffer()->toJSON().ToString(), first) << "valid to its last millisecond";
    // The one queued action is still the first save.
    EXPECT_EQ(queue.pending.holder()->pending_actions.size(), 1u) << "nothing queued";

    advance(1);
    manager().generateOffer(false);
    // The texts differ at least in validUntil, even if the random choice should repeat itself.
    EXPECT_NE(recordOffer()->toJSON().ToString(), first) << "an expired offer is replaced";
    EXPECT_EQ(recordOffer()->validUntil, now() + MergeDemandManager::OFFER_EXPIRATION_TIME);
    manager().generateOffer(true);
    EXPECT_EQ(queuedCount(StoreOfferSaveAction::kActionId), 1u) << "each save replaces the queued one";
}

TEST_F(FlashSaleOfferTest, TheTutorialOfferMakesItsFirstItemFreeWithOneMoreUnit) {
    tasks.tasks = {{{"tool:3", 2}}, {{"shell:4", 1}}};
    // The same seed before both calls makes them draw the same items and amounts, so the plain
    // offer shows what the tutorial changed. generateNewOffer just returns its offer and saves
    // nothing.
    test::seedSharedRandom(7);
    const MergeStoreOffer plain = manager().generateNewOffer();
    test::seedSharedRandom(7);
    manager().generateTutorialOffer();
    const MergeStoreOffer tutorial = *recordOffer();
    ASSERT_EQ(offerIds(tutorial), offerIds(plain));
    EXPECT_EQ(tutorial.offers[0].currency, MergeOfferCurrency::Free);
    // If the plain offer has 7 units, the tutorial has 8; the free one is used up and 7 are left
    // for videos.
    EXPECT_EQ(tutorial.offers[0].itemQuantity.amount, plain.offers[0].itemQuantity.amount + 1);
    for (std::size_t i = 1; i < plain.offers.size(); ++i)
        EXPECT_EQ(tutorial.offers[i].toJSON().ToString(), plain.offers[i].toJSON().ToString());

    // Free units need no board here; the unit turns the item into a video item with the units left.
    MergeOfferItem request = tutorial.offers[0];
    EXPECT_TRUE(manager().buyOfferItem(RefererCategory::GameStoreFlashSale, request, std::nullopt));
    const MergeOfferItem after = recordOffer()->offers[0];
    EXPECT_EQ(after.currency, MergeOfferCurrency::Video);
    EXPECT_EQ(after.itemQuantity.amount, request.itemQuantity.amount - 1);
    // The request still says Free, but the stored item has become a video item, so the stale
    // request finds nothing to buy.
    EXPECT_FALSE(manager().buyOfferItem(RefererCategory::GameStoreFlashSale, request, std::nullopt))
        << "no free unit is left";
}

TEST_F(FlashSaleOfferTest, AVideoUnitIsSoldOnlyWhenItsVideoIsWatchedAndNeverFromAReplacedOffer) {
    tasks.tasks = {{{"tool:3", 2}}, {{"shell:4", 1}}};
    manager().generateOffer(true);
    const MergeOfferItem video = recordOffer()->offers.front();
    ASSERT_EQ(video.currency, MergeOfferCurrency::Video);

    // False means that nothing is sold yet: the sale waits for the callback of the video.
    EXPECT_FALSE(manager().buyOfferItem(RefererCategory::GameStoreFlashSale, video, std::nullopt));
    ASSERT_EQ(services.videos.size(), 1u);
    EXPECT_EQ(services.videos[0].productId, video.itemQuantity.mergeItemSerializationId);
    EXPECT_EQ(services.videos[0].amount, 1);
    // Taken while the video is still open, to show that closing it early changes nothing in the
    // record.
    const std::string before = recordOffer()->toJSON().ToString();
    services.videos[0].onEnd(false);
    EXPECT_EQ(recordOffer()->toJSON().ToString(), before) << "a video closed early sells nothing";

    // The return value says nothing about the later sale; the unit is counted when onEnd brings
    // true.
    manager().buyOfferItem(RefererCategory::GameStoreFlashSale, video, std::nullopt);
    services.videos[1].onEnd(true);
    EXPECT_EQ(recordOffer()->offers.front().itemQuantity.amount, video.itemQuantity.amount - 1);

    manager().buyOfferItem(RefererCategory::GameStoreFlashSale, video, std::nullopt);
    // One millisecond gives the new offer another validUntil, so it cannot equal the one the open
    // video belongs to.
    advance(1);
    manager().generateOffer(true);
    const std::string replaced = recordOffer()->toJSON().ToString();
    // The video was watched to its end, but its offer is gone, so no unit may be taken from the
    // new one.
    services.videos[2].onEnd(true);
    EXPECT_EQ(recordOffer()->toJSON().ToString(), replaced) << "the new offer is saved unchanged";
}

TEST_F(FlashSaleOfferTest, RefreshPricesRiseByStepAndFallBackEveryTwelveHours) {
    std::vector<std::int32_t> prices;
    for (int i = 0; i < 6; ++i) {
        // The price is read before the refresh, so entry i belongs to step i: 10 doubles up to 80,
        // and step 4 stops at 100 instead of 160.
        prices.push_back(manager().getRefreshSaleCrystalsPrice());
        manager().refreshSale();
        manager().updateTime();  // the refresh's own millisecond raises nothing
    }
    EXPECT_EQ(prices, (std::vector<std::int32_t>{10, 20, 40, 80, 100, 100}));
    // The step goes on counting after the price has reached its top.
    EXPECT_EQ(recordInfo().saleRefreshStep, 6);
    EXPECT_EQ(queuedCount(FlashSaleSaveAction::kActionId), 1u);
}

TEST_F(FlashSaleOfferTest, AFallenBackStepKeepsTheEndOfItsWindowAcrossLogIns) {
    manager().refreshSale();
    manager().updateTime();
    EXPECT_EQ(manager().getRefreshSaleCrystalsPrice(), 20) << "one refresh: the next costs 20, not 40";
    // One refresh opens a window of one interval, and at its very end the step is already back at
    // 0.
    advance(kHalfDay);
    manager().updateTime();
    EXPECT_EQ(manager().getRefreshSaleCrystalsPrice(), 10);

    // Two refreshes in the same millisecond give step 2 and a window that ends two intervals after
    // this moment.
    const std::int64_t refreshed = now();
    manager().refreshSale();
    manager().refreshSale();
    manager().updateTime();
    EXPECT_EQ(manager().getRefreshSaleCrystalsPrice(), 40);
    struct Step {
        std::int64_t after;
        bool newLogIn;
        std::int32_t price;
    };
    // Exactly one interval later step 2 still holds, and a millisecond after that it is 1. The new
    // log-in an hour later must not lengthen the window, so the price is 10 again two intervals
    // after the refreshes.
    for (const Step& step : {Step{kHalfDay, false, 40}, Step{kHalfDay + 1, false, 20},
                             Step{kHalfDay + 3'600'000, true, 20}, Step{2 * kHalfDay, false, 10}}) {
        SCOPED_TRACE(step.after);
        queue.deviceClock.setUtcMs(refreshed + step.after + 5000);
        if (step.newLogIn) logInAgain();
        manager().updateTime();
        EXPECT_EQ(manager().getRefreshSaleCrystalsPrice(), step.price);
        if (step.price == 20) {
            // Time and step are saved together so that the end stays put: refreshed + 1 interval +
            // 1 step x 1 interval is again refreshed + 2 intervals. Saving the current time
            // instead would push the end back.
            EXPECT_EQ(recordInfo().lastRefreshSaleTime, refreshed + kHalfDay) << "end - 12 h x the new step";
            EXPECT_EQ(manager().refreshMaxTime(), kHalfDay);
        }
    }
}

TEST_F(FlashSaleOfferTest, TheRefreshStateRoundTripsAndItsSaveReplays) {
    PlayerFlashSaleInfo info;
    // Larger than 32 bits can hold, so the round trip also shows that the time stays a 64-bit
    // number.
    info.lastRefreshSaleTime = 1'700'000'000'123;
    info.saleRefreshStep = 3;
    EXPECT_EQ(info.toJSON().ToString(), R"({"lastRefreshSaleTime":1700000000123,"saleRefreshStep":3})");
    EXPECT_EQ(JSONObject::read<PlayerFlashSaleInfo>(info.toJSON()), info);
    EXPECT_EQ(JSONObject::read<PlayerFlashSaleInfo>(JSONObject()), PlayerFlashSaleInfo());

    const FlashSaleSaveAction save(info);
    EXPECT_EQ(save.actionId(), "merge.flashsale.save");
    EXPECT_EQ(save.apiVersion(), "1.0");
    MergePlayer player;
    // Builds a second action from the first one's parameters, as a replay does, so a field lost in
    // the parameters would show in the player.
    FlashSaleSaveAction(save.getActionParams()).updatePlayer(player);
    EXPECT_EQ(PlayerFlashSaleInfo::readFromRecord(player), info);
}

}  // namespace
}  // namespace bw
