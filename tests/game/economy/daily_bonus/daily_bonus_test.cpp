/*
 * Checks the daily wheel from its rules up to its pop-up: the mode and price of a day's spins,
 * when a day ends, what a sector gives and how often it is drawn, and how route, pop-up, queue and
 * flights act together. Rule tests call the manager directly and use up spins with spin(); screen
 * tests call start(), click buttons and step the frame loop. Clock, video supply and random seed
 * are set by the tests where they matter. On screen the prize is queued before the wheel turns,
 * and collecting it afterwards only shows it.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/json/json_object.h"
#include "game/economy/daily_bonus/daily_bonus_manager.h"
#include "game/economy/daily_bonus/player_daily_bonus.h"
#include "game/economy/wallet/boosters_balance_reader.h"
#include "game/economy/wallet/coins_manager.h"
#include "game/economy/wallet/crystals_manager.h"
#include "game/economy/wallet/currency_actions.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/ui/label.h"
#include "screens/economy/daily_bonus/screens/daily_bonus_pop_up.h"
#include "screens/economy/daily_bonus/screens/daily_bonus_route.h"
#include "screens/economy/daily_bonus/screens/wheel.h"
#include "shell/fly/scene_fly_animation_viewer.h"
#include "shell/routes/mini_route_params.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/state_layout.h"
#include "support/economy/daily_rewards_fixture.h"
#include "support/fake_device_clock.h"

namespace bw {
namespace {

// Milliseconds in a day: 24 * 60 * 60 * 1000.
constexpr std::int64_t kDay = 86'400'000;

// Records the scene's flights; a reverse flight lands when the test says so.
class RecordingFlights final : public ISceneFlyAnimationViewer {
public:
    async::Task<> startAnimation(std::int32_t amount, IConsumablePrizeDestination&,
                                 SceneAnimationViewerParams args) override {
        // A forward flight ends within the call, so a caller waiting for the landing goes on at
        // once.
        forward.push_back(amount);
        if (args.onAnimationFinished) args.onAnimationFinished();
        return async::Task<>::completed();
    }
    async::Task<> startReverseAnimation(std::int32_t amount, IConsumablePrizeDestination& destination,
                                        SceneAnimationViewerParams args) override {
        reverse.push_back(amount);
        reverseTarget = &destination;
        // Held back so that a test can look at the screen while the price is still in the air.
        landing = std::move(args.onAnimationFinished);
        return async::Task<>::completed();
    }
    void setParentDepth(int depth) override { parentDepth = depth; }
    void startItemsAnimation(const std::vector<std::string>& sprites, ItemsFlyViewerParams params) override {
        itemSprites = sprites;
        items = std::move(params);
    }
    void land() {
        // The callback is cleared before it runs, so a second land() does nothing and a new flight
        // started from inside the callback is not wiped out.
        if (CallbackVoid done = std::exchange(landing, nullptr)) done();
    }

    std::vector<std::int32_t> forward;
    std::vector<std::int32_t> reverse;
    IConsumablePrizeDestination* reverseTarget = nullptr;
    CallbackVoid landing;
    int parentDepth = 0;
    std::vector<std::string> itemSprites;
    ItemsFlyViewerParams items;
};

// A seed of the engine's draws whose next wheel draw is `sector`.
std::uint32_t seedDrawing(std::int32_t sector) {
    // Tries seeds from 1 upwards, each on a fresh generator, and ends only when the sector turns
    // up, so the argument must be a sector the wheel can draw, 0 to 7. The seed holds for the
    // first draw after it is set, so set it directly before the draw that matters.
    for (std::uint32_t seed = 1;; ++seed) {
        engine::Random random(seed);
        if (DailyBonusManager::getDailyBonusSector(random) == sector) return seed;
    }
}

class DailyBonusTest : public test::DailyRewardsFixture {
protected:
    DailyBonusManager& manager() { return DailyBonusManager::Instance(); }
    PlayerDailyBonus day() { return readDailyBonus(record()); }
    // Counts prizes from spin() too, so a test that spins beforehand expects one more than the
    // pop-up queued.
    std::size_t rewardsQueued() const { return queuedParams(DailyBonusRewardAction::kActionId).size(); }
    // Counts a spin as the pop-up does.
    void spin() { ASSERT_TRUE(manager().giveDailyBonusReward(*DailyBonusManager::getSectorGift(4, 1))); }
    void start() {
        DailyBonusRoute::startRoute(town, [this] { ++ended; });
    }
    DailyBonusPopUp* waitForWheel() { return waitForPopUp<DailyBonusPopUp>(); }
    // Runs the spin in frames of a tenth of a second until the prize shows.
    bool spinToPrize(const engine::Ref<DailyBonusPopUp>& popUp) {
        // The limit is 300 frames of 0.1 seconds, or 30 seconds of wheel time. The reference turns
        // false if the pop-up is destroyed meanwhile, which ends the wait instead of reading a
        // dead object.
        for (int frame = 0; frame < 300; ++frame) {
            if (!popUp) return false;
            if (popUp->popUpZoneStateLayout->activeState() == std::string("Prize")) return true;
            loop.step(1, 0.1);
        }
        return false;
    }

    int ended = 0;
};

TEST_F(DailyBonusTest, SwitchedOffTheWheelIsNotAvailableAndItsStepsOnlyCallBack) {
    FeatureSwitches off;
    ScopedFeatureSwitches scoped(off);
    EXPECT_EQ(manager().getDailyBonusMode(), DailyBonusMode::NotAvailable);
    int calls = 0;
    MiniRouteParams params;
    DailyBonusRoute::miniRouteAutoOpenPopUp(town, params, [&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(params.dailyBonusWasJustShown);
    loop.step(5);
    EXPECT_EQ(openPopUp<DailyBonusPopUp>(), nullptr);
}

TEST_F(DailyBonusTest, ADayOfSpinsFreeThenThreeVideosThenRisingCrystalsUpToTen) {
    EXPECT_EQ(manager().dailyBonusTimeUsage(), day().lastDailyBonus);
    struct Expected {
        DailyBonusMode mode;
        std::int32_t price;
    };
    // The index is the number of spins already used. Crystal prices rise by 5 from 10: with 4 used
    // the price is 10, with 9 used it is 10 + 5 * 5 = 35. The price in the other rows is not read.
    const std::vector<Expected> rows = {
        {DailyBonusMode::Simple, 10},        {DailyBonusMode::RewardedVideo, 10}, {DailyBonusMode::RewardedVideo, 10},
        {DailyBonusMode::RewardedVideo, 10}, {DailyBonusMode::Crystals, 10},      {DailyBonusMode::Crystals, 15},
        {DailyBonusMode::Crystals, 20},      {DailyBonusMode::Crystals, 25},      {DailyBonusMode::Crystals, 30},
        {DailyBonusMode::Crystals, 35},
    };
    for (std::size_t used = 0; used < rows.size(); ++used) {
        SCOPED_TRACE(used);
        EXPECT_EQ(manager().getSpinsUsed(), static_cast<std::int32_t>(used));
        EXPECT_EQ(manager().getDailyBonusMode(), rows[used].mode);
        if (rows[used].mode == DailyBonusMode::Crystals) {
            EXPECT_EQ(manager().getSpinPrice(manager().getSpinsUsed()), rows[used].price);
        }
        spin();
    }
    EXPECT_EQ(manager().getDailyBonusMode(), DailyBonusMode::NotAvailable);
    EXPECT_EQ(day().spins, 10);
    advance(kDay);
    manager().onPlayerUpdate(record());
    EXPECT_EQ(manager().getSpinsUsed(), 0);
    EXPECT_EQ(manager().getDailyBonusMode(), DailyBonusMode::Simple) << "the next device day starts free";
    const BackendTime now = BackendTime::Now();
    spin();
    EXPECT_EQ(day().spins, 1) << "yesterday's count is forgotten";
    EXPECT_EQ(day().lastDailyBonus, now);
}

TEST_F(DailyBonusTest, TheDayKeepsTheZoneOfTheFirstSpinAsTheGameServerDoes) {
    // 22:00 at UTC+10; three hours later at UTC-10 it is 05:00 of the spin's date there, but 01:00 of the next day
    // at the zone the record keeps, the day the game server counts.
    constexpr std::int64_t kHour = 3'600'000;
    loop.clock->setUtcMs(test::FakeDeviceClock::kStartUtcMs + 12 * kHour);
    loop.clock->setZoneOffsetMinutes(10 * 60);
    manager().onPlayerUpdate(record());
    spin();
    EXPECT_EQ(day().dayOffsetMinutes, 10 * 60);
    EXPECT_EQ(manager().getSpinsUsed(), 1);

    loop.clock->setZoneOffsetMinutes(-10 * 60);
    advance(3 * kHour);
    manager().onPlayerUpdate(record());
    EXPECT_EQ(manager().getSpinsUsed(), 0) << "a new day at the kept zone";
    spin();
    EXPECT_EQ(day().spins, 1);
    EXPECT_EQ(day().dayOffsetMinutes, 10 * 60) << "the device's new zone changes nothing";

    // Now it is 16:00 UTC, 02:00 at the kept zone, still the day of the second spin.
    advance(kHour);
    manager().onPlayerUpdate(record());
    EXPECT_EQ(manager().getSpinsUsed(), 1) << "the same day at the kept zone";
}

TEST(WheelDayTest, IsTheCalendarDayAtTheOffset) {
    constexpr std::int64_t kMinute = 60'000;
    struct Row {
        std::int64_t serverMs;
        std::int32_t offsetMinutes;
        std::int64_t day;
    };
    // The day is the floor of (serverMs + offset) / kDay. An hour before midnight with +60 minutes
    // reaches exactly kDay, day 1, and one millisecond less stays in day 0. Rounding must go down
    // below zero too: 0 with -1 minute is -60,000 ms, which is day -1, where plain integer
    // division would give 0.
    const std::vector<Row> rows = {
        {0, 0, 0},
        {kDay - 1, 0, 0},
        {kDay, 0, 1},
        {kDay - 60 * kMinute, 60, 1},
        {kDay - 60 * kMinute - 1, 60, 0},
        {0, -1, -1},
        {10 * 60 * kMinute, -10 * 60, 0},
        {10 * 60 * kMinute - 1, -10 * 60, -1},
    };
    for (const Row& row : rows)
        EXPECT_EQ(wheelDayOf(row.serverMs, row.offsetMinutes), row.day) << row.serverMs << " at " << row.offsetMinutes;
}

TEST_F(DailyBonusTest, WithoutAVideoTheSecondSpinCostsTenCrystals) {
    spin();
    // With a video ready, the spin after the first would be a video one. Without it the crystal
    // prices begin early, at the same 10 that the fifth spin of a full day costs.
    videos.ready = false;
    EXPECT_EQ(manager().getDailyBonusMode(), DailyBonusMode::Crystals);
    EXPECT_EQ(manager().getSpinPrice(manager().getSpinsUsed()), 10);
}

TEST_F(DailyBonusTest, SectorPrizesTripleInCrystalsModeAndCoinSectorsGiveCoins) {
    struct Case {
        std::int32_t sector;
        DailyBonusGiftType type;
        std::int32_t crystals, energy, coins;
        std::vector<std::string> items;
        std::int32_t breakdowns = 0, superchargers = 0;
    };
    const std::vector<Case> rows = {
        {.sector = 0, .type = DailyBonusGiftType::Crystals, .crystals = 25, .energy = 0, .coins = 0, .items = {}},
        {.sector = 1,
         .type = DailyBonusGiftType::BoosterSplitPiece,
         .crystals = 0,
         .energy = 0,
         .coins = 0,
         .items = {},
         .breakdowns = 1,
         .superchargers = 0},
        {.sector = 2, .type = DailyBonusGiftType::Coins, .crystals = 0, .energy = 0, .coins = 100, .items = {}},
        {.sector = 3,
         .type = DailyBonusGiftType::SmallChest,
         .crystals = 0,
         .energy = 0,
         .coins = 0,
         .items = {"chest-levelup:0"}},
        {.sector = 4, .type = DailyBonusGiftType::Energy, .crystals = 0, .energy = 50, .coins = 0, .items = {}},
        {.sector = 5,
         .type = DailyBonusGiftType::BoosterSuperchargerPiece,
         .crystals = 0,
         .energy = 0,
         .coins = 0,
         .items = {},
         .breakdowns = 0,
         .superchargers = 1},
        {.sector = 6, .type = DailyBonusGiftType::Coins, .crystals = 0, .energy = 0, .coins = 100, .items = {}},
        {.sector = 7,
         .type = DailyBonusGiftType::Jackpot,
         .crystals = 25,
         .energy = 0,
         .coins = 0,
         .items = {"chest-levelup:0", "chest-energy:0"}},
    };
    // Factor 3 is that of a crystal spin. For sector 7 it expects 25 * 3 = 75 crystals and an
    // amount of 3 for both chests: the item list keeps its length and the amounts grow.
    for (const std::int32_t m : {1, 3}) {
        for (const Case& row : rows) {
            SCOPED_TRACE(::testing::Message() << "sector " << row.sector << " x" << m);
            const auto prize = DailyBonusManager::getSectorGift(row.sector, m);
            ASSERT_TRUE(prize);
            EXPECT_EQ(prize->type, row.type);
            EXPECT_EQ(prize->gift.crystals, row.crystals * m);
            EXPECT_EQ(prize->gift.energy, row.energy * m);
            EXPECT_EQ(prize->coins, row.coins * m);
            EXPECT_EQ(BoostersBalanceReader::getBoosterQuantity(prize->gift, Booster::Breakdown), row.breakdowns * m);
            EXPECT_EQ(BoostersBalanceReader::getBoosterQuantity(prize->gift, Booster::Supercharger),
                      row.superchargers * m);
            ASSERT_EQ(prize->gift.mergeItems.size(), row.items.size());
            for (std::size_t i = 0; i < row.items.size(); ++i) {
                EXPECT_EQ(prize->gift.mergeItems[i].mergeItemSerializationId, row.items[i]);
                EXPECT_EQ(prize->gift.mergeItems[i].amount, m);
                EXPECT_EQ(prize->gift.mergeItems[i].tableId, "main");
            }
        }
    }
    // The eight sectors are 0 to 7; the numbers on either side give an empty result, not the
    // nearest sector.
    EXPECT_FALSE(DailyBonusManager::getSectorGift(8, 1));
    EXPECT_FALSE(DailyBonusManager::getSectorGift(-1, 1));

    const std::int32_t before = coins();
    // Coins lie beside the gift, not in it, and are queued as an action of their own: 100 * 3 =
    // 300.
    ASSERT_TRUE(manager().giveDailyBonusReward(*DailyBonusManager::getSectorGift(6, 3)));
    EXPECT_EQ(coins() - before, 300) << "a coin sector of a crystal spin";
    EXPECT_EQ(queuedParams(AddCoinsKind::kActionId).size(), 1u);
}

TEST_F(DailyBonusTest, SeededDrawsFollowTheSectorOdds) {
    engine::Random random(20261228u);
    std::map<std::int32_t, int> counts;
    constexpr int kDraws = 200'000;
    for (int i = 0; i < kDraws; ++i) ++counts[DailyBonusManager::getDailyBonusSector(random)];
    // Checked before the lookups below, because operator[] adds a missing sector with a count of 0
    // and would hide it. Eight keys, with the odds below, also rule out draws outside the wheel.
    EXPECT_EQ(counts.size(), 8u);
    // The odds add up to one: in parts of 1728, sector 7 has 72, sector 0 has 138, and the six
    // others have 253 each, 1518 together. With 200,000 draws the standard deviation is below
    // 0.0008, so the margins are about five times that or more, and the fixed seed makes the
    // result repeatable.
    EXPECT_NEAR(counts[7] / double(kDraws), 1.0 / 24.0, 0.003);
    EXPECT_NEAR(counts[0] / double(kDraws), 23.0 / 288.0, 0.003);
    for (int sector = 1; sector <= 6; ++sector)
        EXPECT_NEAR(counts[sector] / double(kDraws), 253.0 / 1728.0, 0.004) << sector;
}

TEST_F(DailyBonusTest, TheRewardCarriesACopyOfTheDayNotTheManagersOwn) {
    spin();
    const PlayerDailyBonus counted = manager().currentInfo();
    // The action must own its state: the spin after this changes the manager's record, and an
    // action sharing it would send the later count.
    DailyBonusRewardAction action(BonusGift(), manager().currentInfo());
    spin();
    EXPECT_EQ(action.state.spins, counted.spins) << "the queued state does not move with the manager's";
    EXPECT_EQ(manager().currentInfo().spins, counted.spins + 1);
}

TEST_F(DailyBonusTest, AFreeSpinQueuesItsPrizeAsItStartsAndGetRewardOnlyFlies) {
    start();
    DailyBonusPopUp* popUp = waitForWheel();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->params().mode, DailyBonusMode::Simple);
    EXPECT_EQ(popUp->popUpZoneStateLayout->activeState(), std::string("Start"));
    EXPECT_EQ(popUp->gainBonusLayout->activeState(), std::string("Simple"));
    ASSERT_TRUE(screenshotWhenShown("daily_bonus_simple"));
    popUp->startButton->onClick();
    loop.step(2);
    EXPECT_EQ(rewardsQueued(), 1u) << "the spin's prize is queued as the wheel starts";
    EXPECT_EQ(day().spins, 1);
    EXPECT_EQ(popUp->popUpZoneStateLayout->activeState(), std::string("OnlyWheel"));
    const engine::Ref<DailyBonusPopUp> held(popUp);
    ASSERT_TRUE(spinToPrize(held));
    EXPECT_EQ(popUp->startButton->buttonText(), "Get reward");
    // The draw is not seeded here, so either prize layout may come up; a jackpot shows three
    // prizes, another sector one.
    const bool jackpot = popUp->dailyBonusGift()->type == DailyBonusGiftType::Jackpot;
    EXPECT_EQ(popUp->prizeHolder->activeState(), std::string(jackpot ? "JackPot" : "Simple"));
    EXPECT_EQ(popUp->prizes().size(), jackpot ? 3u : 1u);
    popUp->startButton->onClick();
    popUp->startButton->onClick();
    // The old pop-up may still be open for some frames, so the wait is for a different one.
    ASSERT_TRUE(loop.stepUntil(
        [&] { return openPopUp<DailyBonusPopUp>() != nullptr && openPopUp<DailyBonusPopUp>() != popUp; }));
    EXPECT_EQ(rewardsQueued(), 1u) << "get reward queues nothing more";
    DailyBonusPopUp* next = openPopUp<DailyBonusPopUp>();
    EXPECT_EQ(next->params().mode, DailyBonusMode::RewardedVideo) << "the route offers the next spin";
    EXPECT_EQ(next->gainBonusLayout->activeState(), std::string("RewardedVideo"));
    ASSERT_TRUE(screenshotWhenShown("daily_bonus_rewarded_video"));
    closeAsPlayer(*next);
    loop.step(30);
    EXPECT_EQ(ended, 1);
}

TEST_F(DailyBonusTest, ACrystalSpinChargesThenQueuesItsTripledPrizeBeforeTheWheelTurns) {
    videos.ready = false;
    spin();
    CrystalsManager::Instance().cheatAddCrystals(50);
    start();
    DailyBonusPopUp* popUp = waitForWheel();
    ASSERT_NE(popUp, nullptr);
    ASSERT_EQ(popUp->params().mode, DailyBonusMode::Crystals);
    EXPECT_EQ(popUp->params().crystalsPrice, 10);
    ASSERT_TRUE(screenshotWhenShown("daily_bonus_crystals"));
    const CandyButton& buy = *popUp->buyForCrystalsBtn;
    // Edges are worked out from the centre and half the width; for the label the printed text
    // counts, not its box.
    const float iconRight = buy.rightIconPlace->transform().localPosition().x + buy.rightIconPlace->width() / 2.0f;
    const float textLeft = buy.label->transform().localPosition().x - buy.label->printedSize().x / 2.0f;
    EXPECT_LE(iconRight, textLeft) << "the crystal icon stands left of the price";
    popUp->buyForCrystalsBtn->onClick();
    loop.step(2);
    EXPECT_EQ(crystals(), 40);
    const std::vector<std::string> charges = queuedParams(UseCrystalsKind::kActionId);
    ASSERT_EQ(charges.size(), 1u);
    ASSERT_EQ(analytics.crystalUsages.size(), 1u);
    // The 2 is the number of the spin in the day; spin() above was the first.
    EXPECT_EQ(analytics.crystalUsages.front().productId, "daily_bonus:2");
    EXPECT_EQ(analytics.crystalUsages.front().amount, 10);
    // One of the two is from spin() and one from this click; the charge is a different action and
    // was counted above.
    ASSERT_EQ(rewardsQueued(), 2u) << "mid-spin the queue holds the charge and the prize";
    // The last reward is this spin's, and its gift must be the very one the pop-up will show.
    const JSONObject gift =
        *JSONObject::createFromString(queuedParams(DailyBonusRewardAction::kActionId).back()).getObject("gift");
    const auto prize = *popUp->dailyBonusGift();
    EXPECT_EQ(gift.ToString(), prize.gift.toJSON().ToString());
    const bool tripled = prize.gift.crystals == 75 || prize.gift.energy == 150 || prize.coins == 300 ||
                         (!prize.gift.mergeItems.empty() && prize.gift.mergeItems.front().amount == 3);
    EXPECT_TRUE(tripled);
    const engine::Ref<DailyBonusPopUp> held(popUp);
    ASSERT_TRUE(spinToPrize(held));
    ASSERT_TRUE(screenshotWhenShown(prize.type == DailyBonusGiftType::Jackpot ? "daily_bonus_prize_jackpot"
                                                                              : "daily_bonus_prize_simple"));
}

TEST_F(DailyBonusTest, AJackpotShowsItsThreePrizes) {
    // The seed is set right before the route starts because the sector is drawn before the player
    // clicks: it can be read from the pop-up as soon as that is open.
    loop.engine.random().setSeed(seedDrawing(7));
    start();
    DailyBonusPopUp* popUp = waitForWheel();
    ASSERT_NE(popUp, nullptr);
    ASSERT_EQ(popUp->sector(), 7);
    popUp->startButton->onClick();
    loop.step(2);
    const engine::Ref<DailyBonusPopUp> held(popUp);
    ASSERT_TRUE(spinToPrize(held));
    EXPECT_EQ(popUp->dailyBonusGift()->type, DailyBonusGiftType::Jackpot);
    EXPECT_EQ(popUp->prizeHolder->activeState(), std::string("JackPot"));
    ASSERT_EQ(popUp->prizes().size(), 3u);
    for (const DailyBonusPrize& view : popUp->jackpotList) EXPECT_TRUE(view.quantity->text().starts_with("x"));
    ASSERT_TRUE(screenshotWhenShown("daily_bonus_prize_jackpot"));
}

TEST_F(DailyBonusTest, ACrystalSpinsPriceFliesToTheButtonBeforeTheWheelTurnsAndItemPrizesFlyToTheBoard) {
    RecordingFlights flights;
    engine::GameObject& target = *engine::GameObject::create("ItemTarget", &town->gameObject());
    target.transform().setLocalPosition({0.0f, -800.0f, 0.0f});
    // The town holds plain pointers here, one of them to a local, so both are cleared at the end
    // of the test.
    town->flights = &flights;
    town->itemTarget = &target.transform();
    videos.ready = false;
    spin();
    CrystalsManager::Instance().cheatAddCrystals(50);
    loop.engine.random().setSeed(seedDrawing(3));  // a small chest
    start();
    DailyBonusPopUp* popUp = waitForWheel();
    ASSERT_NE(popUp, nullptr);
    ASSERT_EQ(popUp->sector(), 3);
    engine::GameObject* counter = popUp->crystalsFlyDestination._destination->parent();
    EXPECT_FALSE(counter->activeSelf()) << "the crystal counter shows only while the price flies";
    popUp->buyForCrystalsBtn->onClick();
    loop.step(2);
    EXPECT_EQ(crystals(), 40);
    EXPECT_EQ(rewardsQueued(), 2u) << "charge and prize are stored before the price flies";
    EXPECT_EQ(flights.reverse, std::vector<std::int32_t>{10});
    EXPECT_EQ(flights.reverseTarget, &popUp->crystalsFlyDestination);
    EXPECT_EQ(flights.parentDepth, popUp->myDepth() + 1);
    EXPECT_TRUE(counter->activeSelf());
    EXPECT_EQ(popUp->popUpZoneStateLayout->activeState(), std::string("Start")) << "the wheel waits for the price";
    // The wheel's start hangs on this landing; until then the zone stays at Start although charge
    // and prize are already queued.
    flights.land();
    loop.step(2);
    EXPECT_FALSE(counter->activeSelf());
    EXPECT_EQ(popUp->popUpZoneStateLayout->activeState(), std::string("OnlyWheel"));
    EXPECT_EQ(rewardsQueued(), 2u) << "the spin's start queues nothing more";

    const engine::Ref<DailyBonusPopUp> held(popUp);
    ASSERT_TRUE(spinToPrize(held));
    popUp->startButton->onClick();
    loop.step(2);
    EXPECT_TRUE(flights.forward.empty()) << "a chest is no consumable";
    // The prize is three chests, yet a single sprite flies: the amount does not multiply the
    // flights.
    ASSERT_EQ(flights.itemSprites, std::vector<std::string>{"items/chest-levelup/0"});
    ASSERT_EQ(flights.items.originPosition.size(), 1u);
    EXPECT_EQ(flights.items.destinationPosition, target.transform().position());
    EXPECT_EQ(flights.items.size, 200);
    EXPECT_FLOAT_EQ(flights.items.startScale, 0.7f);
    EXPECT_FLOAT_EQ(flights.items.endScale, 0.3f);
    town->flights = nullptr;
    town->itemTarget = nullptr;
}

TEST_F(DailyBonusTest, AShortCrystalBalanceOrAFailedVideoGivesNothingAndOffersTheSpinAgain) {
    spin();
    start();
    DailyBonusPopUp* popUp = waitForWheel();
    ASSERT_NE(popUp, nullptr);
    // The first spin is used, so this one is paid with a video; ending it with false means the
    // player earned nothing.
    popUp->getVideoBtn->onClick();
    loop.step();
    ASSERT_EQ(videos.playing.size(), 1u);
    videos.end(false);
    ASSERT_TRUE(loop.stepUntil(
        [&] { return openPopUp<DailyBonusPopUp>() != nullptr && openPopUp<DailyBonusPopUp>() != popUp; }));
    EXPECT_EQ(rewardsQueued(), 1u) << "only the first spin";
    EXPECT_EQ(ended, 0);
}

TEST_F(DailyBonusTest, APopUpThatCannotOpenEndsTheRoute) {
    // The test plans this pop-up first, and the route's own attempt then brings none. The route
    // must still call back, or its caller would wait for ever.
    ASSERT_TRUE(PopUp::planPopUpOpen<DailyBonusPopUp>(town, nullptr));
    start();
    loop.step(5);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(log.contains("the wheel pop-up did not open"));
}

TEST_F(DailyBonusTest, TheTenthSpinEndsTheRouteAndTheButtonHides) {
    // Nine used leaves the tenth and last, at 35 crystals, which the 100 added below cover.
    for (int i = 0; i < 9; ++i) spin();
    engine::GameObject& button = *engine::GameObject::create("Wheel", &town->gameObject());
    auto* wheelButton = button.addComponent<GGButton>();
    // The hook is shared beyond this test, so it is put back to its default at the end; it returns
    // a button that belongs to this test's town.
    DailyBonusTown::current().wheelButton = [wheelButton](GameScene&) { return wheelButton; };
    DailyBonusRoute::miniRouteDefault(town);
    EXPECT_TRUE(button.activeSelf()) << "one spin is left";
    CrystalsManager::Instance().cheatAddCrystals(100);
    start();
    DailyBonusPopUp* popUp = waitForWheel();
    ASSERT_NE(popUp, nullptr);
    popUp->buyForCrystalsBtn->onClick();
    const engine::Ref<DailyBonusPopUp> held(popUp);
    ASSERT_TRUE(spinToPrize(held));
    popUp->startButton->onClick();
    ASSERT_TRUE(loop.stepUntil([&] { return ended == 1; }));
    EXPECT_EQ(manager().getDailyBonusMode(), DailyBonusMode::NotAvailable);
    // The route itself refreshes the button after the last spin; the test makes no second call of
    // miniRouteDefault().
    EXPECT_FALSE(button.activeSelf());
    DailyBonusTown::current() = DailyBonusTown();
}

}  // namespace
}  // namespace bw
