/*
 * Exercises the league manager from its stored flags through ranking and collecting to the
 * development variant. The fixture drops the shared managers around each test, so a test first
 * writes preferences, a league or a factory and then asks for the instance, which reads them when
 * it is made or when it is initialised. Results that take a few frames, such as the league read
 * and its storing, are checked after stepping the loop. Collecting is followed through the action
 * queue, the balances, the energy and the player's record.
 */
#include "events/magic_balls/magic_balls_event_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/secure/secured_key_value.h"
#include "core/storage/key_value.h"
#include "events/framework/backend_events_manager.h"
#include "events/magic_balls/collect_magic_balls_reward_action.h"
#include "events/magic_balls/league_rows.h"
#include "events/magic_balls/screens/dev_magic_balls_event.h"
#include "game/economy/energy/energy_actions.h"
#include "game/economy/energy/energy_manager.h"
#include "game/economy/wallet/balances_actions.h"
#include "game/economy/wallet/balances_manager.h"
#include "platform/engine/preferences.h"
#include "support/economy/economy_fixture.h"
#include "support/log_capture.h"

namespace bw {
namespace {

// Milliseconds in an hour, the unit in which event durations and unlimited energy are compared
// here.
constexpr std::int64_t kHour = 3'600'000;

// Fresh preferences, a fresh record of "player-1" at level 12 and no league manager yet; the league is read once
// `started`.
class MagicBallsEventManagerTest : public test::EconomyFixture {
protected:
    // Preferences are replaced before the managers are dropped, so the next Instance() call makes
    // a manager that reads its flags from the fresh store and not from an earlier test.
    MagicBallsEventManagerTest() {
        engine::Preferences::setCurrent(nullptr);
        MagicBallsEventManager::relogin();
        BackendEventsManager::relogin();
        BalancesManager::Instance().init();
    }
    // The factory is cleared before the manager is dropped, so an instance made after this test
    // does not come from a factory the test provided.
    ~MagicBallsEventManagerTest() override {
        MagicBallsEventManager::provideFactory(nullptr);
        MagicBallsEventManager::relogin();
        BackendEventsManager::relogin();
    }

    // Makes the manager if there is none and fixes the level at 12 before init, which is the level
    // the own row then carries. The three steps give the league read time to finish, so the table
    // can be checked as soon as this returns. A league to be read has to be stored before this
    // call.
    MagicBallsEventManager& started() {
        MagicBallsEventManager& manager = MagicBallsEventManager::Instance();
        manager.levels.currentLevel = [] { return 12; };
        manager.init();
        loop.step(3);
        return manager;
    }
    static void storeLeague(const MagicBallsPlayerContainer& container) {
        SecuredKeyValue::write(MagicBallsEventManager::kStorageKey, container);
    }
    // Describes an event that began `startedAgo` ms before now and lasts `duration` ms in all.
    // With 1 h and 48 h it has 47 h left; with 49 h and 48 h it ended an hour ago.
    static void describeEvent(std::int64_t startedAgo, std::int64_t duration) {
        auto event = std::make_shared<BackendEventData>();
        event->id = 4;
        event->type = std::string(BackendEventsTypes::MagicBallsEvent);
        event->startDate = BackendTime::BackendNow() - startedAgo;
        event->duration = duration;
        BackendEventsManager::Instance().updateActiveEvents({event});
    }
    // Action ids in queue order, so the queue's size before a call is the index of the first
    // action that the call adds.
    std::vector<std::string> queuedIds() const {
        std::vector<std::string> ids;
        for (const PendingActionParcel& parcel : queued()) ids.push_back(parcel.actionType);
        return ids;
    }

    test::LogCapture log;
};

// Two flags are written before the instance exists and are seen by it. The third is written
// afterwards and stays unseen until relogin() drops the instance and the next one reads the
// preferences again.
TEST_F(MagicBallsEventManagerTest, ItsThreeFlagsAreReadOnceWhenItIsMade) {
    KeyValue::writeBool(MagicBallsEventManager::kRewardCollectedKey, true);
    KeyValue::writeBool(MagicBallsEventManager::kTutorialShowedKey, true);
    const MagicBallsEventManager& manager = MagicBallsEventManager::Instance();
    KeyValue::writeBool(MagicBallsEventManager::kShouldGetRewardKey, true);
    EXPECT_TRUE(manager.isRewardCollected());
    EXPECT_TRUE(manager.isTutorialShowed());
    EXPECT_FALSE(manager.isShouldToGetAReward()) << "written after the manager was made";
    MagicBallsEventManager::relogin();
    EXPECT_TRUE(MagicBallsEventManager::Instance().isShouldToGetAReward()) << "the next instance reads it";
}

// Six of the eleven rivals have 100 down to 75 balls and five have 0. The own row also has 0 but
// ranks first among equals, which gives place 7 of 12. Places 4 to 10 share the prize of three
// hours.
TEST_F(MagicBallsEventManagerTest, TheStoredLeagueIsReadWhenTheServerHasNoneAndRanksTheOwnRowInIt) {
    storeLeague(test::leagueRows(11, 6));
    MagicBallsEventManager& manager = started();
    ASSERT_TRUE(manager.getCurrentTable());
    EXPECT_EQ(manager.getCurrentTable()->lastPosition(), 12);
    EXPECT_EQ(manager.getCurrentPlace(), 7);
    EXPECT_TRUE(manager.isPlayerPlace(7));
    const std::optional<MagicBallsPlayer> own = manager.getCurrentTable()->getPlayerByPlace(7);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->playerId, "player-1");
    EXPECT_EQ(own->lastLevel, 12);
    EXPECT_EQ(own->playerName, "Me");
    EXPECT_EQ(own->avatar, 0);
    EXPECT_EQ(manager.getPrizeForPlace().unlimitedEnergy, 3 * kHour);
}

// Separates a league that cannot be deciphered from one that deciphers to unusable text. The first
// counts as nothing stored and leaves no table; the second gives a table that holds the own row
// alone, at place 1.
TEST_F(MagicBallsEventManagerTest, WithoutAStoredLeagueOrWithADamagedOneThereIsNoTableAndPlaceZero) {
    struct Case {
        const char* name;
        std::function<void()> store;
        bool table;
    };
    const Case cases[] = {
        {"nothing stored", [] {}, false},
        {"not JSON", [] { SecuredKeyValue::writeSimpleString(MagicBallsEventManager::kStorageKey, "{{{"); }, true},
        {"rows that are no list",
         [] { SecuredKeyValue::writeSimpleString(MagicBallsEventManager::kStorageKey, R"({"magicBallsPlayers":7})"); },
         true},
        {"not enciphered", [] { SecuredKeyValue::writeEncodedString(MagicBallsEventManager::kStorageKey, "abc"); },
         false},
    };
    for (const Case& c : cases) {
        // The old manager goes first, then its stored text, so a case neither keeps the table of
        // the case before it nor reads that case's league.
        MagicBallsEventManager::relogin();
        SecuredKeyValue::deleteKey(MagicBallsEventManager::kStorageKey);
        c.store();
        const MagicBallsEventManager& manager = started();
        EXPECT_EQ(manager.getCurrentTable().has_value(), c.table) << c.name;
        if (manager.getCurrentTable()) {
            EXPECT_EQ(manager.getCurrentTable()->lastPosition(), 1) << c.name;
        }
        EXPECT_EQ(manager.getCurrentPlace(), c.table ? 1 : 0) << c.name;
    }
}

// The rivals arrive with 100, 95 and 90 balls, so the own row with 0 is fourth. The stored list
// has three entries: the own row is put in when the table is built and must not be saved as a
// rival.
TEST_F(MagicBallsEventManagerTest, NewRowsAreAddedToTheLeagueAndStoredWithoutTheOwnRow) {
    MagicBallsEventManager& manager = started();
    manager.setMagicBallsPlayers(JSONArray::toArray(test::leagueRows(3, 3).magicBallsPlayers));
    EXPECT_EQ(manager.getCurrentPlace(), 4);
    // Storing is checked after two more frames, while the new place above is already right in the
    // same frame.
    loop.step(2);
    const auto stored = SecuredKeyValue::read(MagicBallsEventManager::kStorageKey, MagicBallsPlayerContainer());
    ASSERT_EQ(stored.magicBallsPlayers.size(), 3u);
    EXPECT_EQ(stored.magicBallsPlayers[0].playerId, "rival-1");
}

// Being described by the server and being active for the player are separate answers: the first
// follows the event's dates, while the second stays false, with event id 0 and the event reported
// as finished.
TEST_F(MagicBallsEventManagerTest, TheEventIsNeverActiveForThePlayerInThisBuildEvenWhileTheServerDescribesIt) {
    MagicBallsEventManager& manager = started();
    EXPECT_FALSE(manager.isActiveOnBackend());
    EXPECT_FALSE(manager.getEndTime().isTimeSet());
    describeEvent(kHour, 48 * kHour);
    EXPECT_TRUE(manager.isActiveOnBackend());
    EXPECT_FALSE(manager.isEventActive());
    // The end is the start plus the duration, here 47 hours from now, and it is given although the
    // event is not active for the player.
    EXPECT_EQ(manager.getEndTime().asBackendTime(), (BackendTime::BackendNow() - kHour + 48 * kHour).asBackendTime());
    EXPECT_EQ(manager.getEventId(), 0);
    EXPECT_TRUE(manager.isEventFinished());
    EXPECT_FALSE(manager.isCanStartEvent());
    describeEvent(49 * kHour, 48 * kHour);
    EXPECT_FALSE(manager.isActiveOnBackend()) << "ended";
}

// With every rival on 0 balls the own row wins the tie and takes place 1, whose gift is 3
// superchargers, 2 breakdowns and 10 hours of energy.
TEST_F(MagicBallsEventManagerTest, CollectingCreditsThePlacesGiftOnceAfterNotingItInTheRecord) {
    storeLeague(test::leagueRows(11, 0));
    MagicBallsEventManager& manager = started();
    ASSERT_EQ(manager.getCurrentPlace(), 1);
    const std::size_t before = queued().size();
    ASSERT_TRUE(manager.collectReward());
    const std::vector<std::string> ids = queuedIds();
    // At least the collect and two further actions have to be new, and the collect has to be the
    // first of them.
    ASSERT_GE(ids.size(), before + 3);
    EXPECT_EQ(ids[before], CollectMagicBallsRewardAction::kActionId) << "the collect comes before its credits";
    EXPECT_EQ(BalancesManager::Instance().getBalance("supercharger").value(), 3);
    EXPECT_EQ(BalancesManager::Instance().getBalance("breakdown").value(), 2);
    EXPECT_TRUE(EnergyManager::Instance().isUnlimitedEnergy());
    // The two seconds of tolerance allow for the time that passes between the credit and this
    // check.
    EXPECT_NEAR(
        static_cast<double>(EnergyManager::Instance().getUnlimitedEnergyEndTime().timeSince(BackendTime::BackendNow())),
        static_cast<double>(10 * kHour), 2000.0);
    const auto collected = readMagicBallsCollectedReward(record());
    ASSERT_TRUE(collected);
    EXPECT_EQ(collected->place, 1);
    EXPECT_TRUE(KeyValue::readBool(MagicBallsEventManager::kRewardCollectedKey));

    // First the same manager refuses a second collect. Then the manager is dropped and the flag
    // cleared before the next one is made, so only the player's record is left to refuse. An
    // unchanged queue shows that neither refusal queued an action.
    const std::size_t after = queued().size();
    EXPECT_FALSE(manager.collectReward());
    MagicBallsEventManager::relogin();
    KeyValue::writeBool(MagicBallsEventManager::kRewardCollectedKey, false);
    EXPECT_FALSE(started().collectReward()) << "the record says this event's gift was collected";
    EXPECT_EQ(queued().size(), after);
    EXPECT_EQ(BalancesManager::Instance().getBalance("supercharger").value(), 3);
}

// The factory has to be provided before the first Instance() call, since that call makes the
// manager. No init() is called here: asking for the instance and stepping the loop is enough for
// this league.
TEST_F(MagicBallsEventManagerTest, TheDevelopmentLeagueRunsThreeDaysWithThePlayerSeventhUnlessOneIsStored) {
    MagicBallsEventManager::provideFactory(&DevMagicBallsEvent::make);
    MagicBallsEventManager& manager = MagicBallsEventManager::Instance();
    loop.step(3);
    EXPECT_TRUE(manager.isEventActive());
    EXPECT_FALSE(manager.isEventFinished());
    EXPECT_EQ(manager.getEventId(), DevMagicBallsEvent::kEventId);
    EXPECT_NEAR(static_cast<double>(manager.getEndTime().timeSince(BackendTime::BackendNow())),
                static_cast<double>(DevMagicBallsEvent::kLengthMs), 1000.0)
        << "three days from its first use, three frames ago";
    ASSERT_TRUE(manager.getCurrentTable());
    EXPECT_EQ(manager.getCurrentTable()->lastPosition(), 12);
    EXPECT_EQ(manager.getCurrentPlace(), 7);

    // Only the league manager is dropped. The backend events manager keeps the event described the
    // first time, so the count of one at the end shows that the second league did not add another.
    MagicBallsEventManager::relogin();
    storeLeague(test::leagueRows(3, 3));
    MagicBallsEventManager& again = MagicBallsEventManager::Instance();
    loop.step(3);
    ASSERT_TRUE(again.getCurrentTable());
    EXPECT_EQ(again.getCurrentTable()->lastPosition(), 4) << "the stored league stays";
    EXPECT_EQ(again.getCurrentPlace(), 1) << "120 balls ahead of 100";
    EXPECT_EQ(BackendEventsManager::Instance().getActiveEventsTypes().size(), 1u) << "described once";
}

}  // namespace
}  // namespace bw
