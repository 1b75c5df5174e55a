/*
 * Runs the one-time migration that moves an old locally stored player record into the live record
 * and queues its parts as save actions for the server. A flag in storage decides whether the old
 * record is looked at, and the migration sets it when done, even if there was nothing to move. The
 * tests fill the in-memory storage first, call migrate(), then inspect the queue, the flag and the
 * live record.
 */
#include "support/frame_loop.h"
#include "support/log_capture.h"
#include "support/server/server_fixture.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

class MigrationTest : public ::testing::Test {
protected:
    // Makes the queue usable and publishes a live record first, because the migration puts its
    // results into both.
    void SetUp() override {
        loop.run(fixture.pending.prepareForUse());
        fixture.publishFreshRecord();
    }
    void migrate() { loop.run(fixture.localApi.init()); }
    std::size_t queued() const { return fixture.pending.holder()->pending_actions.size(); }

    // Declared first, so the capture is already running while the other members are built and is
    // destroyed after them.
    test::LogCapture log;
    test::FrameLoop loop;
    test::QueueFixture fixture;
};

TEST_F(MigrationTest, AlreadyMigratedReadsNothingAndQueuesNothing) {
    MergePlayer old;
    fixture.memory.writeRecord(std::string(LocalApi::STORAGE_PLAYER), old.toJSON());
    // An old record is present as well, so the empty queue shows that the flag alone stops the
    // migration.
    fixture.memory.writeFlag(std::string(LocalApi::STORAGE_MIGRATED_FLAG), true);
    migrate();
    EXPECT_EQ(queued(), 0u);
}

TEST_F(MigrationTest, NoOldRecordMarksTheMigrationDone) {
    // The set-up may have flushed already, so the test compares with this count and not with zero.
    const int flushes = fixture.memory.flushCount();
    migrate();
    EXPECT_EQ(queued(), 0u);
    EXPECT_TRUE(fixture.memory.readFlag(std::string(LocalApi::STORAGE_MIGRATED_FLAG)));
    EXPECT_GT(fixture.memory.flushCount(), flushes);
}

TEST_F(MigrationTest, OldRecordWithTwoBoardsQueuesNineSavesInOrder) {
    MergePlayer old;
    old.experienceInfo->json().set("level", 6);
    old.storeOffer = newRawPart();
    old.knownMergeItems = {"a:1", "b:2"};
    // Seven saves cover the single parts and each board adds one of its own: 7 + 2 = 9.
    for (const char* id : {"main", "event"}) old.mergeTables.push_back(test::storedBoard(id, 1));
    fixture.memory.writeRecord(std::string(LocalApi::STORAGE_PLAYER), old.toJSON());
    migrate();

    std::vector<std::string> types;
    for (const auto& parcel : fixture.pending.holder()->pending_actions) types.push_back(parcel.actionType);
    EXPECT_EQ(types,
              (std::vector<std::string>{"merge.tutorial.save", "merge.energy.save", "merge.experience.save",
                                        "merge.store.save-offer", "merge.table.know-items-save", "merge.dailytask.save",
                                        "merge.flashsale.save", "merge.table.table-save", "merge.table.table-save"}));
    const auto& tables = fixture.pending.holder()->pending_actions;
    // Entries 7 and 8 are the table saves, and the boards keep their order from the old record.
    EXPECT_EQ(tables[7].data->getObject("mergeTable")->getString("id"), "main");
    EXPECT_EQ(tables[8].data->getObject("mergeTable")->getString("id"), "event");
    const MergePlayer& live = *fixture.api.currentPlayer()->mergeData;
    EXPECT_EQ(live.experienceInfo->json().getInt("level"), 6);
    EXPECT_EQ(live.knownMergeItems, old.knownMergeItems);
    EXPECT_EQ(live.mergeTables.size(), 2u);
    EXPECT_TRUE(fixture.memory.readFlag(std::string(LocalApi::STORAGE_MIGRATED_FLAG)));
    // Sending is planned but has not happened, which is why the nine actions could still be read
    // from the holder.
    EXPECT_TRUE(fixture.pending.isSendPlanned());
}

}  // namespace
}  // namespace bw
