/*
 * Exercises experience locks, which belong to a group and open at a minimum player level. The
 * tests put a level into the record, start ExperienceManager and register a group; its controller
 * then publishes the locks still locked and those ready to be unlocked. Reaching a level only
 * makes a lock ready, and an explicit unlock() is what queues a save action. Replaying such an
 * action writes the group's entry into a player record, which is checked both on the fixture's
 * record and on a fresh player.
 */
#include "game/economy/common/record_parts.h"
#include "game/economy/levels/experience_lock_manager.h"
#include "game/economy/levels/experience_lock_save_action.h"
#include "game/economy/levels/experience_manager.h"
#include "game/economy/levels/player_experience.h"
#include "support/economy/economy_fixture.h"

namespace bw {
namespace {

using Ids = std::vector<std::string>;

class ExperienceLocksTest : public test::EconomyFixture {
protected:
    // Replaces the whole experience part of the record and then notifies, because the controllers
    // learn of the new level through the update and not from the write itself.
    void atLevel(std::int32_t level, std::int32_t experience = 0) {
        record().mergeData->experienceInfo = newRecordPart(PlayerExperience(level, experience).toJSON());
        queue.api.notifyPlayerUpdated();
    }
    // Lock A opens at level 3 and B at level 7, so level 5 has just A ready, and level 7 or above
    // has both.
    ExperienceLockController& registerGroup(const std::string& groupId) {
        return ExperienceLockManager::Instance().registerController(groupId, {{"A", 3}, {"B", 7}});
    }
    // The record must hold the level before init(), which takes its starting state from there.
    void start(std::int32_t level) {
        atLevel(level);
        ExperienceManager::Instance().init();
    }
    // Returns a copy, so a list kept by a test stays as it was when the subject publishes the next
    // one.
    static Ids idsOf(BehaviorSubjectList<std::string>& list) { return *list.value(); }
    std::vector<PlayerExperienceLock> recordLocks() {
        std::vector<PlayerExperienceLock> locks;
        for (const auto& entry : record().mergeData->experienceLocks)
            locks.push_back(JSONObject::read<PlayerExperienceLock>(entry.json()));
        return locks;
    }
};

TEST_F(ExperienceLocksTest, LocksOpenAtTheirLevelAndUnlockOnlyWhenAsked) {
    start(5);
    ExperienceLockController& map = registerGroup("map");
    // A ready lock still counts as locked: at level 5, A is in both lists until it is unlocked.
    EXPECT_EQ(idsOf(map.lockedLocks()), (Ids{"A", "B"}));
    EXPECT_EQ(idsOf(map.readyToBeUnlocked()), (Ids{"A"}));
    EXPECT_TRUE(map.isLocked("B"));
    EXPECT_FALSE(map.isReadyToBeUnlocked("B"));

    // Asking too early is ignored, not remembered: nothing is queued for B.
    map.unlock("B");
    EXPECT_TRUE(queued().empty()) << "B opens at level 7";

    map.unlock("A");
    EXPECT_EQ(idsOf(map.lockedLocks()), (Ids{"B"}));
    EXPECT_TRUE(idsOf(map.readyToBeUnlocked()).empty());
    EXPECT_FALSE(map.isLocked("A"));
    EXPECT_EQ(queuedParams("merge.experience-lock.save"),
              (Ids{R"({"experienceLock":{"groupId":"map","unlockedLocks":["A"]}})"}));
}

TEST_F(ExperienceLocksTest, ReachingTheLevelMakesALockReadyWithoutARequest) {
    start(5);
    ExperienceLockController& table = registerGroup("table");
    std::vector<Ids> published;
    ManualSubjectContext context;
    // With true as the last argument the current list {"A"} is not delivered on subscribing, which
    // is why a single entry is expected below.
    table.readyToBeUnlocked().subscribe(
        &context, [&](const auto& ids) { published.push_back(*ids); }, true);

    // Going from 5 to 7 passes the minimum of B; A was ready already.
    atLevel(7);
    EXPECT_EQ(idsOf(table.readyToBeUnlocked()), (Ids{"A", "B"}));
    EXPECT_EQ(published, (std::vector<Ids>{{"A", "B"}})) << "the list is published once per change";
    EXPECT_EQ(idsOf(table.lockedLocks()), (Ids{"A", "B"}));
    EXPECT_TRUE(queued().empty());
    // The callback writes to a local vector, so the subscription ends before that vector does.
    context.unsubscribeAll();
}

TEST_F(ExperienceLocksTest, ALevelUpOpensTheLocksOfTheNewLevel) {
    start(6);
    ExperienceLockController& table = registerGroup("table");
    // Level 6 requires 155, so this is exactly enough for the step to level 7, where B opens.
    atLevel(6, 155);
    ExperienceManager::Instance().upgradePlayerLevel();
    EXPECT_EQ(idsOf(table.readyToBeUnlocked()), (Ids{"A", "B"}));
    table.unlock("B");
    EXPECT_EQ(idsOf(table.lockedLocks()), (Ids{"A"}));
}

TEST_F(ExperienceLocksTest, UnlockingTwiceQueuesOneSave) {
    start(5);
    ExperienceLockController& map = registerGroup("map");
    map.unlock("A");
    // Neither a lock that is already unlocked nor an id outside the group adds a save to the one
    // for A.
    map.unlock("A");
    map.unlock("unknown");
    EXPECT_EQ(queuedParams("merge.experience-lock.save").size(), 1u);
}

TEST_F(ExperienceLocksTest, ARecordWithoutTheGroupShowsEveryLockLockedAndIsNotChangedUntilTheFirstUnlock) {
    start(1);
    ExperienceLockController& map = registerGroup("map");
    EXPECT_EQ(idsOf(map.lockedLocks()), (Ids{"A", "B"}));
    EXPECT_TRUE(idsOf(map.readyToBeUnlocked()).empty());
    // Registering a group only reads the record. The controller still answers with an entry that
    // carries its group id, though none is stored.
    EXPECT_TRUE(record().mergeData->experienceLocks.empty());
    EXPECT_EQ(map.experienceLock().groupId, "map");
}

TEST_F(ExperienceLocksTest, TheGroupsEntryOfTheRecordIsReadWhenItExists) {
    PlayerExperienceLock stored("map");
    // B is stored as unlocked, so at level 9 it is missing from both lists although its minimum of
    // 7 is reached.
    stored.unlockedLocks = {"B"};
    record().mergeData->experienceLocks.emplace_back(stored.toJSON());
    start(9);
    ExperienceLockController& map = registerGroup("map");
    EXPECT_EQ(idsOf(map.lockedLocks()), (Ids{"A"}));
    EXPECT_EQ(idsOf(map.readyToBeUnlocked()), (Ids{"A"}));
}

TEST_F(ExperienceLocksTest, ASecondRegistrationReturnsTheFirstController) {
    start(5);
    ExperienceLockController& first = registerGroup("map");
    // The lock list of a repeated registration is dropped: the group keeps A and B, and C stays
    // unknown.
    ExperienceLockController& second = ExperienceLockManager::Instance().registerController("map", {{"C", 1}});
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.lockInfos().size(), 2u);
    EXPECT_EQ(ExperienceLockManager::Instance().getController("map"), &first);
    EXPECT_EQ(ExperienceLockManager::Instance().getController("table"), nullptr);
    EXPECT_EQ(first.getLockInfo("B")->minExperienceLevel, 7);
    EXPECT_FALSE(first.getLockInfo("C"));
}

TEST_F(ExperienceLocksTest, TheSaveReplacesTheGroupsEntryAndKeepsOtherGroups) {
    PlayerExperienceLock map("map");
    map.unlockedLocks = {"A"};
    PlayerExperienceLock table("table");
    table.unlockedLocks = {"c1"};
    record().mergeData->experienceLocks = {RawJsonRecord(map.toJSON()), RawJsonRecord(table.toJSON())};

    PlayerExperienceLock saved("map");
    saved.unlockedLocks = {"A", "B"};
    // The entry for "map" is replaced in place, so the order map, table is kept; comparing whole
    // lists would show a moved entry.
    ExperienceLockSaveAction(saved).updatePlayer(record());
    EXPECT_EQ(recordLocks(), (std::vector<PlayerExperienceLock>{saved, table}));

    // A group the record lacks is appended at the end, even with no unlocked locks.
    PlayerExperienceLock other("harbour");
    ExperienceLockSaveAction(other).updatePlayer(record());
    EXPECT_EQ(recordLocks(), (std::vector<PlayerExperienceLock>{saved, table, other}));
}

TEST_F(ExperienceLocksTest, TheQueuedSaveIsNotChangedByLaterUnlocks) {
    start(9);
    ExperienceLockController& map = registerGroup("map");
    map.unlock("A");
    map.unlock("B");
    const auto saves = queuedParams("merge.experience-lock.save");
    // Each save carries the full list of its moment. If the action shared the controller's list,
    // the first text would show B too.
    EXPECT_EQ(saves, (Ids{R"({"experienceLock":{"groupId":"map","unlockedLocks":["A"]}})",
                          R"({"experienceLock":{"groupId":"map","unlockedLocks":["A","B"]}})"}));
    // Both saves run against an empty player: the first creates the entry and the second replaces
    // it, leaving one entry with A and B.
    Player fresh;
    replayQueueOnto(fresh);
    ASSERT_EQ(fresh.mergeData->experienceLocks.size(), 1u);
    EXPECT_EQ(fresh.mergeData->experienceLocks[0].json().ToString(), R"({"groupId":"map","unlockedLocks":["A","B"]})");
}

}  // namespace
}  // namespace bw
