/*
 * Checks the energy rules by writing a PlayerEnergyInfo into the player record, starting the
 * EnergyManager singleton from it, moving a test clock and reading the record back. Expectations
 * look at three places that must agree: the manager's observable values, the stored record and the
 * queue of actions, with analytics and notifications recorded beside them. A manager call reads
 * the state from the record, so a test can rewrite the record between two calls. The numbers
 * assume a capacity of 100 and one unit of energy per 120000 ms.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/remote/remote_config_manager.h"
#include "core/ticker/each_second.h"
#include "game/economy/common/record_parts.h"
#include "game/economy/energy/energy_actions.h"
#include "game/economy/energy/energy_manager.h"
#include "game/economy/energy/energy_services.h"
#include "game/economy/wallet/crystals_manager.h"
#include "record/actions/merge_record_saves.h"
#include "record/player/player.h"
#include "support/economy/economy_fixture.h"

namespace bw {
namespace {

// Times in these tests are in milliseconds, so kHour is 3600000, the figure that also appears in
// the JSON of a queued action.
constexpr std::int64_t kMinute = 60'000;
constexpr std::int64_t kHour = 60 * kMinute;

// The video policy of a test, and the notifications asked for.
class RecordingEnergyServices : public IEnergyServices {
public:
    // Reads the public field at the time of the call, so a test can change the policy after the
    // services are installed.
    std::int64_t energyVideoInterval() const override { return interval; }
    std::int32_t energyVideoMaxSteps() const override { return maxSteps; }
    void scheduleNotification(std::string_view category, std::int32_t, std::int64_t, std::int64_t) override {
        // Builds a std::string from the view, so the recorded category stays valid after the call.
        // The step, the time and the other arguments are dropped, which means that no test here
        // can check when a notification would fire.
        scheduled.emplace_back(category);
    }
    void cancelNotification(std::string_view category) override { cancelled.emplace_back(category); }

    // Tests use this field in their own sums as well, so changing the value moves the expectations
    // with it.
    std::int64_t interval = 15 * kMinute;
    // Two steps make a series of steps 0 and 1, after which the interval has to pass.
    std::int32_t maxSteps = 2;
    std::vector<std::string> scheduled;
    std::vector<std::string> cancelled;
};

// The constructor body installs the address of the `services` member, which is already built by
// then. The destructor body takes it out again before that member is destroyed, so the global
// services never point at a dead object.
class EnergyManagerTest : public test::EconomyFixture {
protected:
    EnergyManagerTest() {
        EnergyServices::install(&services);
        // The game's ticker runs from the first frame on, as it does in the game.
        EachSecond::Instance();
        loop.step();
    }
    ~EnergyManagerTest() override { EnergyServices::install(nullptr); }

    static BackendTime now() { return BackendTime::BackendNow(); }
    static BackendTime at(std::int64_t fromNow) { return now() + fromNow; }

    // Replaces the whole energy part of the record and announces the change, without going through
    // the manager. Fields not set in `info` are therefore written with their defaults.
    void store(const PlayerEnergyInfo& info) {
        record().mergeData->energyInfo = newRecordPart(info.toJSON());
        queue.api.notifyPlayerUpdated();
    }
    // Reads the record and not the manager, so an expectation on it proves that a change was
    // written and not just published.
    PlayerEnergyInfo stored() { return readEnergyInfo(*record().mergeData); }
    // The record is filled before init(), because the manager takes its starting state from there.
    // The returned reference should be fetched again after relogin().
    EnergyManager& startWith(const PlayerEnergyInfo& info) {
        store(info);
        EnergyManager::Instance().init();
        return EnergyManager::Instance();
    }
    // Without a second argument the clock is unset, which is how a full or overfull state is
    // stored.
    static PlayerEnergyInfo energyOf(std::int32_t energy, BackendTime next = BackendTime::Unknown()) {
        PlayerEnergyInfo info;
        info.energy = energy;
        info.nextEnergyTime = next;
        return info;
    }
    std::size_t queuedCount(std::string_view actionId) const { return queuedParams(actionId).size(); }
    // Sets the balance to the given amount and does not add to it. CrystalsManager is then
    // initialised so that it starts from the new balance.
    void giveCrystals(std::int32_t amount) {
        record().coreData->crystals = amount;
        queue.api.notifyPlayerUpdated();
        CrystalsManager::Instance().init();
    }

    RecordingEnergyServices services;
};

TEST_F(EnergyManagerTest, RegenerationOwedFollowsTheClock) {
    // `nextFromNow` is the offset of the next unit from now, negative when it is overdue. An empty
    // optional stands for a record without a running clock.
    struct Case {
        const char* name;
        std::int32_t energy;
        std::optional<std::int64_t> nextFromNow;
        std::int32_t shown;
        std::int64_t tillNext;
    };
    // In the first case units fell due 250000, 130000 and 10000 ms ago, which makes three, and the
    // next comes 120000 - 10000 = 110000 ms from now. In the fourth, 1800000 ms would yield 16
    // units, but 95 has room for 5 and a full state has no time left to wait.
    const std::vector<Case> cases = {
        {.name = "three due at 0, 120000 and 240000 ms",
         .energy = 90,
         .nextFromNow = -250'000,
         .shown = 93,
         .tillNext = 110'000},
        {.name = "one due at the time itself", .energy = 90, .nextFromNow = 0, .shown = 91, .tillNext = 120'000},
        {.name = "nothing before the time", .energy = 90, .nextFromNow = 10'000, .shown = 90, .tillNext = 10'000},
        {.name = "never beyond the capacity", .energy = 95, .nextFromNow = -30 * kMinute, .shown = 100, .tillNext = 0},
        {.name = "the whole room without a clock",
         .energy = 50,
         .nextFromNow = std::nullopt,
         .shown = 100,
         .tillNext = 0},
        {.name = "above the capacity nothing regenerates",
         .energy = 140,
         .nextFromNow = std::nullopt,
         .shown = 140,
         .tillNext = 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The manager is a singleton, so the state of the previous case has to be dropped before
        // the next init().
        EnergyManager::relogin();
        EnergyManager& energy =
            startWith(energyOf(c.energy, c.nextFromNow ? at(*c.nextFromNow) : BackendTime::Unknown()));
        EXPECT_EQ(energy.energyAmount().value(), c.shown);
        // Full means at or above the capacity, so 140 counts as full just as 100 does.
        EXPECT_EQ(energy.isEnergyFull().value(), c.shown >= 100);
        EXPECT_EQ(energy.getTimeTillNext(), c.tillNext);
    }
}

TEST_F(EnergyManagerTest, SpendingStartsTheClockOnlyWhenItCrossesBelowTheCapacity) {
    EnergyManager& energy = startWith(energyOf(100));
    // Going from 100 to 99 crosses below the capacity, and that is what starts the clock a whole
    // interval ahead.
    ASSERT_TRUE(energy.useEnergy(1, std::nullopt));
    EXPECT_EQ(stored().energy, 99);
    EXPECT_EQ(stored().nextEnergyTime, at(120'000));
    EXPECT_EQ(energy.energyAmount().value(), 99);

    // 30000 ms of the 120000 have passed, so 90000 remain. Restarting the clock on a later spend
    // would cost the player the time already waited.
    loop.clock->shiftWallClockMs(30'000);
    ASSERT_TRUE(energy.useEnergy(1, std::nullopt));
    EXPECT_EQ(stored().energy, 98);
    EXPECT_EQ(stored().nextEnergyTime, at(90'000)) << "the running clock stays";

    // Puts a clock of 500000 ms behind the manager's back. The next spend has to pick it up from
    // the record and cut it to 120000.
    store(energyOf(98, at(500'000)));
    ASSERT_TRUE(energy.useEnergy(1, std::nullopt));
    EXPECT_EQ(stored().nextEnergyTime, at(120'000)) << "never more than one interval ahead";
    // The list has one entry for each of the three successful spends, so the notification is asked
    // for again each time, even when the clock itself did not change.
    EXPECT_EQ(services.scheduled, (std::vector<std::string>{"fullEnergy", "fullEnergy", "fullEnergy"}));
    EXPECT_EQ(analytics.economyEvents.back(),
              (test::RecordingAnalytics::EconomyEvent{GameEconomyType::Consumed, PaymentCurrency::Energy, 1,
                                                      RefererCategory::MergeUseEnergy, ""}));
}

TEST_F(EnergyManagerTest, SpendingMoreThanHeldIsRefusedAndChangesNothing) {
    EnergyManager& energy = startWith(energyOf(0, at(60'000)));
    // The whole energy part is compared as text, so a change in any of its fields would show, not
    // just one in the amount.
    const std::string before = record().mergeData->energyInfo->json().ToString();
    // The count before the call is the baseline, so a save queued while the manager started does
    // not disturb the check.
    const std::size_t saves = queuedCount("merge.energy.save");
    EXPECT_FALSE(energy.hasEnoughEnergy(1));
    EXPECT_FALSE(energy.useEnergy(1, std::nullopt));
    EXPECT_EQ(record().mergeData->energyInfo->json().ToString(), before);
    EXPECT_EQ(queuedCount("merge.energy.save"), saves);
    EXPECT_TRUE(analytics.economyEvents.empty());
}

TEST_F(EnergyManagerTest, AStartPullsAClockTooFarAheadBackToOneInterval) {
    // Ten minutes are 600000 ms, five times what a single unit may take. The start shortens the
    // wait and writes it back, but grants no energy for it.
    startWith(energyOf(50, at(10 * kMinute)));
    EXPECT_EQ(stored().nextEnergyTime, at(120'000));
    EXPECT_EQ(stored().energy, 50);
}

TEST_F(EnergyManagerTest, AddingReachingTheCapacityStopsTheClockAndABehindClockKeepsItsPhase) {
    EnergyManager& energy = startWith(energyOf(20, at(60'000)));
    energy.addEnergy(0, RefererCategory::EnergyPopUp, std::nullopt, "x");
    EXPECT_EQ(stored().energy, 20) << "non-positive additions are ignored";

    // 20 + 5 stays below 100, so the clock keeps its 60000 ms. The exact list of cancelled
    // notifications also proves that the addition of 0 before it cancelled nothing.
    energy.addEnergy(5, RefererCategory::EnergyPopUp, std::nullopt, "energy.rewarded_video");
    EXPECT_EQ(stored().energy, 25);
    EXPECT_EQ(stored().nextEnergyTime, at(60'000));
    EXPECT_EQ(services.cancelled, (std::vector<std::string>{"fullEnergy", "halfEnergy"}));

    // 25 + 80 = 105: added energy may exceed the capacity, and reaching it unsets the clock, since
    // nothing is left to regenerate.
    energy.addEnergy(80, RefererCategory::EnergyPopUp, std::nullopt, "");
    EXPECT_EQ(stored().energy, 105);
    EXPECT_FALSE(stored().nextEnergyTime.isTimeSet());
}

TEST_F(EnergyManagerTest, RefillPricesClimbAndFallBackOneStepPerFourHours) {
    const std::vector<std::int32_t> expected = {10, 15, 20, 40, 60, 80, 100, 120};
    for (std::int32_t step = 0; step < static_cast<std::int32_t>(expected.size()); ++step)
        EXPECT_EQ(EnergyManager::refillPriceOfStep(step), expected[step]) << "step " << step;

    // Nine hours hold two whole periods of four hours, so step 6 falls to 4, whose price is 60.
    PlayerEnergyInfo info = energyOf(100);
    info.energyRefillStep = 6;
    info.lastRefillTime = at(-9 * kHour);
    EnergyManager& energy = startWith(info);
    EXPECT_EQ(energy.currentRefillPriceStep().value(), 4);
    EXPECT_EQ(energy.getCorrectRefillPrice(), 60);

    // Applies the same fallback to the local copy. The refill time moves on by the eight hours
    // used up and not to now, so the remaining hour counts towards the next step down.
    EnergyManager::appendFreshEnergyValues(info);
    EXPECT_EQ(info.energyRefillStep, 4);
    EXPECT_EQ(now().timeSince(info.lastRefillTime), kHour) << "the clock keeps the extra hour";
}

TEST_F(EnergyManagerTest, APaidRefillAddsAWholeHundredAndRaisesTheStep) {
    giveCrystals(30);
    EnergyManager& energy = startWith(energyOf(40, at(60'000)));
    // The price of step 0 is 10: crystals go from 30 to 20, energy from 40 to 140, above the
    // capacity, and the clock stops.
    ASSERT_TRUE(energy.refillEnergy(10, std::nullopt));
    EXPECT_EQ(stored().energy, 140);
    EXPECT_FALSE(stored().nextEnergyTime.isTimeSet());
    EXPECT_EQ(stored().energyRefillStep, 1);
    EXPECT_EQ(stored().lastRefillTime, now());
    EXPECT_EQ(record().coreData->crystals, 20);
    ASSERT_FALSE(analytics.crystalUsages.empty());
    // The product id carries the step that was paid for, 0, and not the step 1 that the refill
    // leaves behind.
    EXPECT_EQ(analytics.crystalUsages.back().productId, "energy-refill:0");
    EXPECT_EQ(energy.getCorrectRefillPrice(), 15);
}

TEST_F(EnergyManagerTest, AFreeRefillKeepsTheStepAndItsClockAndStillSpendsNothing) {
    PlayerEnergyInfo info = energyOf(30, at(60'000));
    info.energyRefillStep = 2;
    // One hour is less than the four that lower a step, so step 2 is still in force when the
    // refill happens.
    info.lastRefillTime = at(-kHour);
    EnergyManager& energy = startWith(info);
    // A price of 0 still gives the whole hundred, 30 + 100, and is still reported as a usage with
    // amount 0. Raising the step here would make the next paid refill dearer.
    ASSERT_TRUE(energy.refillEnergy(0, std::nullopt));
    EXPECT_EQ(stored().energy, 130);
    EXPECT_EQ(stored().energyRefillStep, 2);
    EXPECT_EQ(stored().lastRefillTime, at(-kHour));
    ASSERT_EQ(analytics.crystalUsages.size(), 1u);
    EXPECT_EQ(analytics.crystalUsages[0].productId, "energy-refill:2");
    EXPECT_EQ(analytics.crystalUsages[0].amount, 0);
}

TEST_F(EnergyManagerTest, ARefillThePlayerCannotPayChangesNothing) {
    // One crystal short of the price of 10, the closest balance that must be refused.
    giveCrystals(9);
    EnergyManager& energy = startWith(energyOf(10, at(60'000)));
    // Takes the whole player as text, so the refusal is checked for crystals, energy, refill step
    // and times together.
    const std::string before = record().toApiPlayer().toJSON().ToString();
    EXPECT_FALSE(energy.refillEnergy(10, std::nullopt));
    EXPECT_EQ(record().toApiPlayer().toJSON().ToString(), before);
    EXPECT_EQ(energy.energyAmount().value(), 10);
    EXPECT_EQ(energy.getCorrectRefillPrice(), 10);
}

TEST_F(EnergyManagerTest, VideoStepsRunBackToBackUpToThePolicysMaximum) {
    EnergyManager& energy = startWith(energyOf(10, at(60'000)));
    EXPECT_LE(energy.getTimeToNextEnergyForVideo(), now()) << "a record without the key offers a video at once";
    EXPECT_EQ(energy.getCorrectVideoRefillStep(), 0);
    EXPECT_EQ(energy.getEnergyForVideo(), 30) << "the default amount";

    // Planning counts a video as used: step 0 becomes 1 and the time is set to now. The second
    // call reaches the maximum of 2, so the step wraps to 0 and the interval applies.
    energy.planNextEnergyForVideo();
    EXPECT_EQ(energy.getCorrectVideoRefillStep(), 1) << "the second video follows at once";
    EXPECT_EQ(stored().lastEnergyForVideoTime, now());
    energy.planNextEnergyForVideo();
    EXPECT_EQ(stored().energyVideoRefillStep, 0) << "the series starts again";
    EXPECT_EQ(energy.getTimeToNextEnergyForVideo(), at(services.interval)) << "and waits for the interval";
    // The JSON key is named for the next video, but the value stored under it is the time of the
    // last one. The waiting time is worked out from it when asked.
    EXPECT_EQ(stored().toJSON().getLong("nextEnergyForVideoTime"), now().timestamp());

    // Leaves the series at step 1, so that the 0 after the interval comes from the elapsed time
    // and not from the wrap.
    energy.planNextEnergyForVideo();
    loop.clock->shiftWallClockMs(services.interval);
    EXPECT_EQ(energy.getCorrectVideoRefillStep(), 0) << "an interval without a video restarts the series";
    energy.resetEnergyForVideo();
    EXPECT_FALSE(stored().lastEnergyForVideoTime.isTimeSet());
}

TEST_F(EnergyManagerTest, UnlimitedEnergyMakesSpendingFreeAndMoreTimeExtendsThePeriod) {
    PlayerEnergyInfo info = energyOf(0, at(60'000));
    info.unlimitedEnergyStart = at(-kMinute);
    info.unlimitedEnergyDuration = kHour;
    EnergyManager& energy = startWith(info);
    EXPECT_TRUE(energy.isUnlimitedEnergySubject().value());
    EXPECT_TRUE(energy.hasEnoughEnergy(1));
    const std::string before = record().mergeData->energyInfo->json().ToString();
    // The spend succeeds with 0 energy held and leaves the record as it was, yet it is still
    // reported to analytics as consumed.
    EXPECT_TRUE(energy.useEnergy(1, std::nullopt));
    EXPECT_EQ(record().mergeData->energyInfo->json().ToString(), before);
    EXPECT_EQ(analytics.economyEvents.back().type, GameEconomyType::Consumed);

    // The period began a minute ago and lasts 60 minutes, now 90, so it ends 89 minutes from now.
    // The start must not move, or the minute already used would be given back.
    energy.addUnlimitedEnergy(30 * kMinute);
    EXPECT_EQ(stored().unlimitedEnergyStart, at(-kMinute));
    EXPECT_EQ(stored().unlimitedEnergyDuration, kHour + 30 * kMinute);
    EXPECT_EQ(energy.getUnlimitedEnergyEndTime(), at(89 * kMinute));

    // Two hours are past the end of the 90 minutes. Extending the old start would then yield a
    // period that is already over.
    loop.clock->shiftWallClockMs(2 * kHour);
    EXPECT_FALSE(energy.isUnlimitedEnergy());
    energy.addUnlimitedEnergy(kMinute);
    EXPECT_EQ(stored().unlimitedEnergyStart, now()) << "an ended period starts anew";
}

TEST_F(EnergyManagerTest, BoughtEnergyIsTakenInOneFrameLater) {
    PlayerEnergyInfo info = energyOf(60, at(60'000));
    info.boughtEnergy = 50;
    EnergyManager& energy = startWith(info);
    // Right after init() the bought amount is still untouched. The next step of the loop moves it:
    // 60 + 50 = 110, and the bought value drops to 0.
    EXPECT_EQ(stored().energy, 60);
    loop.step();
    EXPECT_EQ(stored().energy, 110);
    EXPECT_EQ(stored().boughtEnergy, 0);
    EXPECT_EQ(energy.energyAmount().value(), 110);
    EXPECT_EQ(queuedParams("merge.energy.use-bought"),
              (std::vector<std::string>{R"({"useEnergy":50,"useUnlimitedTime":0})"}));
    EXPECT_EQ(queuedCount("merge.energy.save"), 1u);
    // Taking the energy in changes the record, which is announced again. Without a guard the same
    // purchase could be taken twice, so more frames must queue no second action.
    loop.step(3);
    EXPECT_EQ(queuedParams("merge.energy.use-bought").size(), 1u) << "the republished record triggers nothing";

    // Starts from the state before the purchase was taken and applies just the queued actions. The
    // use action removes the bought 50 and the save brings the amount of 110, so both are needed
    // to match the client.
    Player replayed;
    replayed.mergeData->energyInfo = newRecordPart(info.toJSON());
    replayQueueOnto(replayed);
    EXPECT_EQ(readEnergyInfo(*replayed.mergeData), stored()) << "the server's replay ends where the client did";
}

TEST_F(EnergyManagerTest, BoughtUnlimitedTimeStartsThePeriodOneFrameLater) {
    PlayerEnergyInfo info = energyOf(20, at(60'000));
    // Bought time starts an unlimited period and does not touch the amount, so the queued action
    // carries 0 energy and the whole hour.
    info.boughtEnergyTime = kHour;
    EnergyManager& energy = startWith(info);
    loop.step();
    EXPECT_TRUE(energy.isUnlimitedEnergy());
    EXPECT_EQ(stored().boughtEnergyTime, 0);
    EXPECT_EQ(stored().unlimitedEnergyDuration, kHour);
    EXPECT_EQ(queuedParams("merge.energy.use-bought"),
              (std::vector<std::string>{R"({"useEnergy":0,"useUnlimitedTime":3600000})"}));
}

TEST_F(EnergyManagerTest, EverySaveReplayKeepsTheRecordsBoughtValues) {
    PlayerEnergyInfo saved = energyOf(7);
    saved.boughtEnergy = 3;
    // The action keeps a copy of the state, so the later change of `saved` to 8 must not reach the
    // queued parameters.
    const auto save = std::make_shared<EnergyStatusSaveAction>(saved);
    saved.energy = 8;
    EXPECT_EQ(save->getActionParams().getObject("energyInfo")->getInt("energy"), 7) << "copied when made";

    // The record now holds other bought values than the save, 40 against 3. A save must not
    // overwrite them, or a purchase credited in the meantime would be lost.
    PlayerEnergyInfo server = energyOf(1);
    server.boughtEnergy = 40;
    server.boughtEnergyTime = 1234;
    MergePlayer typed;
    typed.energyInfo = newRecordPart(server.toJSON());
    save->updatePlayer(typed);
    // The second way to save, as a generic record part, has to follow the same rule as the typed
    // action, so both results are checked in one loop.
    MergePlayer generic;
    generic.energyInfo = newRecordPart(server.toJSON());
    MergePlayer local;
    local.energyInfo = newRecordPart(energyOf(7).toJSON());
    MergeRecordSaveAction::ofPart(MergeRecordSave::EnergyInfo, local)->updatePlayer(generic);
    for (const MergePlayer* replayed : {&typed, &generic}) {
        EXPECT_EQ(readEnergyInfo(*replayed).energy, 7);
        EXPECT_EQ(readEnergyInfo(*replayed).boughtEnergy, 40);
        EXPECT_EQ(readEnergyInfo(*replayed).boughtEnergyTime, 1234);
    }

    // Each amount is handled on its own: 40 - 50 is floored at 0 while -5 leaves the time at 1234.
    // The next action does the reverse, with 1234 - 2000 ending at 0.
    EnergyUseBoughtEnergyAction(50, -5).updatePlayer(typed);
    EXPECT_EQ(readEnergyInfo(typed).boughtEnergy, 0) << "floored at 0";
    EXPECT_EQ(readEnergyInfo(typed).boughtEnergyTime, 1234) << "a negative amount takes nothing";
    EnergyUseBoughtEnergyAction(-5, 2000).updatePlayer(typed);
    EXPECT_EQ(readEnergyInfo(typed).boughtEnergy, 0);
    EXPECT_EQ(readEnergyInfo(typed).boughtEnergyTime, 0);
}

TEST_F(EnergyManagerTest, TheStateKeepsEveryKeyInItsOrder) {
    PlayerEnergyInfo info = energyOf(12, BackendTime::createFromBackendTime(5));
    info.lastEnergyForVideoTime = BackendTime::createFromBackendTime(9);
    // Compares the text and not the parsed values, so renaming or reordering a key fails here.
    EXPECT_EQ(info.toJSON().ToString(),
              R"({"energy":12,"nextEnergyTime":5,"energyRefillStep":0,"energyVideoRefillStep":0,"lastRefillTime":0,)"
              R"("nextEnergyForVideoTime":9,"unlimitedEnergyStart":0,"unlimitedEnergyDuration":0,"boughtEnergy":0,)"
              R"("boughtEnergyTime":0})");
    EXPECT_EQ(JSONObject::read<PlayerEnergyInfo>(info.toJSON()), info);
    // An empty object must read as a default state, which covers a record that has no energy keys
    // yet.
    EXPECT_EQ(JSONObject::read<PlayerEnergyInfo>(JSONObject()), PlayerEnergyInfo());

    // One field of the wrong type is enough for the whole state to be replaced by the default one.
    record().mergeData->energyInfo = newRecordPart(JSONObject::createFromString(R"({"unlimitedEnergyDuration":"x"})"));
    EXPECT_EQ(readEnergyInfo(*record().mergeData), PlayerEnergyInfo()) << "an unreadable state reads as fresh";
}

TEST_F(EnergyManagerTest, TheRemoteConfigurationSetsVideoAmountsAndTheDefaultPolicy) {
    RemoteConfigManager::Instance().setRemoteConfig(
        JSONObject(std::string_view(R"({"entries":[{"key":"energy","configLines":[)"
                                    R"({"key":"refill.rv.step[0]","dataType":1,"intValue":20,"stringValue":""},)"
                                    R"({"key":"refill.rv.step[1]","dataType":1,"intValue":40,"stringValue":""},)"
                                    R"({"key":"rv.new.interval","dataType":1,"intValue":30,"stringValue":""}]}]})")));
    // Takes out the recording services of the fixture, so that current() answers with the default
    // policy, which reads the remote configuration.
    EnergyServices::install(nullptr);
    EnergyManager& energy = startWith(energyOf(10, at(60'000)));
    EXPECT_EQ(energy.videoRefillEnergyAmounts(), (std::vector<std::int32_t>{20, 40}));
    EXPECT_EQ(energy.getEnergyForVideo(), 20);
    // The configured 30 is in minutes, while the policy answers in milliseconds.
    EXPECT_EQ(EnergyServices::current().energyVideoInterval(), 30 * kMinute);
    EXPECT_EQ(EnergyServices::current().energyVideoMaxSteps(), 2) << "a missing line keeps the default";
    energy.planNextEnergyForVideo();
    EXPECT_EQ(energy.getEnergyForVideo(), 40);
    energy.planNextEnergyForVideo();
    energy.planNextEnergyForVideo();
    EXPECT_EQ(energy.getEnergyForVideo(), 40) << "later steps keep the last amount";
    // The configuration sits in a singleton that outlives this test, so an empty package is put
    // back.
    RemoteConfigManager::Instance().setRemoteConfig(RemoteConfigPackage());
}

}  // namespace
}  // namespace bw
