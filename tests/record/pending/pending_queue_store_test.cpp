/*
 * Checks how the pending queue is kept on disk: one numbered member per parcel, plus a layout
 * record that tells the batch in flight from the parcels still queued. A typical test changes a
 * holder, saves it, flushes, and compares the holder with one rebuilt from the flushed data.
 * Without the flush the rebuilt queue would lack the latest save. WatchedStorage adds write counts
 * and failures, which show that a save touches no more than what changed and that a later save
 * completes a broken one.
 */
#include "record/pending/pending_queue_store.h"

#include "record/pending/pending_actions_player_holder.h"
#include "support/log_capture.h"
#include "support/server/server_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace bw {
namespace {

using Parcels = PendingActions_PlayerHolder::Parcels;

// The layout record and the members share this name. Parcels that cannot be read go under the same
// name with ".unreadable" appended.
constexpr const char* kKey = "pending.v2.device-1";

// Counts what a save writes, and can fail member writes (or only set-aside ones) or layout writes, or hide one
// member from reading.
class WatchedStorage : public MemoryServerStorage {
public:
    void writeRecord(const std::string& name, const JSONObject& record) override {
        // Throws before counting, so recordWrites holds the writes that were passed on.
        if (failLayout) throw std::runtime_error("disk full");
        ++recordWrites;
        MemoryServerStorage::writeRecord(name, record);
    }
    void writeMember(const std::string& name, std::uint64_t number, const JSONObject& record) override {
        // failingWrites is a countdown: with 1, the next member write throws and the one after it
        // succeeds. failSetAside keeps failing until it is cleared, but just for names with the
        // set-aside suffix, so ordinary parcels can still be written.
        if (failingWrites > 0 || (failSetAside && name.ends_with(PendingQueueStore::kSetAsideSuffix))) {
            if (failingWrites > 0) --failingWrites;
            throw std::runtime_error("disk full");
        }
        ++memberWrites;
        MemoryServerStorage::writeMember(name, number, record);
    }
    void eraseMember(const std::string& name, std::uint64_t number) override {
        ++memberErases;
        MemoryServerStorage::eraseMember(name, number);
    }
    MemberTexts readMembers(const std::string& name) override {
        auto members = MemoryServerStorage::readMembers(name);
        // Hides the text in the returned map alone. The stored member is untouched and shows again
        // once unreadable is reset.
        if (unreadable) members[*unreadable] = std::nullopt;
        return members;
    }
    // Leaves the failure switches as they are; tests call it after the setup save so that the
    // counts cover the next save alone.
    void resetCounts() { recordWrites = memberWrites = memberErases = 0; }

    int recordWrites = 0;
    int memberWrites = 0;
    int memberErases = 0;
    int failingWrites = 0;
    bool failSetAside = false;
    bool failLayout = false;
    std::optional<std::uint64_t> unreadable;
};

// The index names the board as well as marking it, so different indexes never stand for the same
// board.
PendingActionParcel boardParcel(int index) {
    return PendingActionParcel::create(test::boardSave("board-" + std::to_string(index), index));
}

Parcels boardParcels(int first, int count) {
    Parcels parcels;
    for (int i = first; i < first + count; ++i) parcels.push_back(boardParcel(i));
    return parcels;
}

std::vector<std::string> ids(const Parcels& parcels) {
    std::vector<std::string> texts;
    for (const auto& parcel : parcels) texts.push_back(parcel.id.toString());
    return texts;
}

// A list that is absent reads as empty, and a parcel without an id yields an empty text, so
// positions and counts still line up. The entries have to be objects.
std::vector<std::string> ids(const JSONObject& queue, std::string_view list) {
    std::vector<std::string> texts;
    const auto parcels = queue.getArray(list);
    if (!parcels) return texts;
    for (int i = 0; i < parcels->Count(); ++i) texts.push_back(parcels->getObject(i)->getString("id").value_or(""));
    return texts;
}

// The queue a restart reads from what reached the disk, as the holder it loads.
PendingActions_PlayerHolder reloaded(const MemoryServerStorage& storage) {
    // Loading can write, as when it moves an old record into members, so it works on a copy and
    // leaves the tested storage alone.
    MemoryServerStorage disk = storage.flushedCopy();
    PendingActions_PlayerHolder holder;
    if (const auto queue = PendingQueueStore(disk, kKey).load()) holder.fromJSON(*queue);
    return holder;
}

bool isMembersLayoutRecord(const std::optional<JSONObject>& record) {
    return record && record->getString(PendingQueueStore::kLayoutKey) == PendingQueueStore::kMembersLayout;
}

// Ids are compared in order and per list, so a parcel in the wrong place or on the wrong side of
// the batch boundary fails. The parcels' contents are not compared.
void expectSameQueue(const PendingActions_PlayerHolder& actual, const PendingActions_PlayerHolder& expected) {
    EXPECT_EQ(ids(actual.pending_actions), ids(expected.pending_actions));
    EXPECT_EQ(ids(actual.notconfirmed_actions), ids(expected.notconfirmed_actions));
}

TEST(PendingQueueStoreTest, NothingStoredLoadsAsNone) {
    MemoryServerStorage storage;
    EXPECT_FALSE(PendingQueueStore(storage, kKey).load());
}

// The old format holds both lists in one record. The first load has to split it into members, set
// aside the entry that is no parcel and drop members that do not belong to it.
TEST(PendingQueueStoreTest, WholeQueueRecordIsMovedIntoMembersOnFirstLoad) {
    test::LogCapture log;
    MemoryServerStorage storage;
    PendingActions_PlayerHolder old;
    old.notconfirmed_actions = boardParcels(0, 2);
    old.pending_actions = boardParcels(10, 3);
    std::string oldText = old.toJSON().ToString();
    // The searched text is 11 characters long, so the 7 lands right after the opening bracket and
    // becomes entry 0 of the queued list, ahead of the three real parcels.
    oldText.replace(oldText.find("\"actions\":[") + 11, 0, "7,");  // not a parcel
    storage.writeRecord(kKey, JSONObject::createFromString(oldText));
    // A member left by a newer build before an older one stored the whole queue again.
    storage.writeMember(kKey, 40, boardParcel(99).toJSON());
    storage.flush();

    PendingQueueStore store(storage, kKey);
    const auto queue = store.load();
    ASSERT_TRUE(queue);
    EXPECT_EQ(ids(*queue, "nonConfirmed"), ids(old.notconfirmed_actions));
    EXPECT_EQ(ids(*queue, "actions"), ids(old.pending_actions));
    EXPECT_TRUE(log.contains("entry 0: not an object is set aside under pending.v2.device-1.unreadable"));

    // The test does not flush between the load and this read, so the load itself has to bring the
    // move to disk.
    const auto layout = storage.flushedCopy().readRecord(kKey);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->getString("layout"), "members");
    // Two unconfirmed and three queued parcels make five; member 40 would make it six.
    EXPECT_EQ(storage.flushedCopy().readMembers(kKey).size(), 5u) << "the stray member is gone";
    EXPECT_EQ(storage.flushedCopy().readMembers(store.setAsideKey()).size(), 1u);
    expectSameQueue(reloaded(storage), old);

    // Goes on with the same store, whose knowledge of the numbers just given out must be good
    // enough to append another parcel.
    PendingActions_PlayerHolder holder;
    holder.fromJSON(*queue);
    holder.pending_actions.push_back(boardParcel(20));
    store.save(holder);
    storage.flush();
    expectSameQueue(reloaded(storage), holder);
}

// The cost of queuing must not grow with the queue: after 900 stored parcels, one more still means
// a single member write.
TEST(PendingQueueStoreTest, QueuingOneActionWritesOneMemberAtAnyLength) {
    for (const int length : {0, 1, 900}) {
        SCOPED_TRACE(length);
        WatchedStorage storage;
        PendingQueueStore store(storage, kKey);
        PendingActions_PlayerHolder holder;
        holder.pending_actions = boardParcels(0, length);
        // For length 0 this saves an empty queue, which must already write the layout record.
        // Otherwise the save counted below would have to write it and recordWrites would be 1.
        store.save(holder);
        storage.resetCounts();

        holder.pending_actions.push_back(boardParcel(length));
        store.save(holder);
        EXPECT_EQ(storage.memberWrites, 1);
        EXPECT_EQ(storage.memberErases, 0);
        EXPECT_EQ(storage.recordWrites, 0);
        storage.flush();
        expectSameQueue(reloaded(storage), holder);
    }
}

TEST(PendingQueueStoreTest, SavingWhatQueueingChangedWritesOnlyThat) {
    using Queueing = std::function<std::vector<crypto::Guid>(PendingActions_PlayerHolder&)>;
    const auto push = [](const std::string& board, int marker) {
        // Copies the board and marker, since the returned callable is run after push has ended.
        // Running it returns the ids of the parcels that the new one replaced.
        return [=](PendingActions_PlayerHolder& holder) {
            return holder.pushPendingAction(test::boardSave(board, marker));
        };
    };
    struct Case {
        const char* name;
        Queueing queue;
        int memberWrites;
        int memberErases;
    };
    // In the last case board-9 is queued twice before one save. The first parcel is replaced while
    // it is not yet stored, so a single write remains, and its id among the replaced ones must not
    // lead to an erase.
    const std::vector<Case> cases = {
        {.name = "one appended", .queue = push("board-9", 9), .memberWrites = 1, .memberErases = 0},
        {.name = "a stored one replaced", .queue = push("board-1", 50), .memberWrites = 1, .memberErases = 1},
        {.name = "appended and replaced before the save",
         .queue =
             [&](PendingActions_PlayerHolder& holder) {
                 auto replaced = push("board-9", 9)(holder);
                 const auto more = push("board-9", 10)(holder);
                 replaced.insert(replaced.end(), more.begin(), more.end());
                 return replaced;
             },
         .memberWrites = 1,
         .memberErases = 0},
    };
    for (const bool inFlight : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (inFlight ? " beside a batch in flight" : ""));
            WatchedStorage storage;
            PendingQueueStore store(storage, kKey);
            PendingActions_PlayerHolder holder;
            // Puts one parcel in the unconfirmed list before the others are queued. Saving the
            // queued changes must then leave that batch and its boundary alone, which is why no
            // record write is expected in either round.
            if (inFlight) {
                push("board-5", 5)(holder);
                holder.takePendingActions();
            }
            for (int i = 0; i < 3; ++i) push("board-" + std::to_string(i), i)(holder);
            store.save(holder);
            storage.flush();
            storage.resetCounts();

            // Unlike save, saveQueued is also handed the ids of the replaced parcels, so the
            // stored ones among them can be erased.
            store.saveQueued(holder, c.queue(holder));
            storage.flush();
            EXPECT_EQ(storage.memberWrites, c.memberWrites);
            EXPECT_EQ(storage.memberErases, c.memberErases);
            EXPECT_EQ(storage.recordWrites, 0);
            expectSameQueue(reloaded(storage), holder);
        }
    }
}

TEST(PendingQueueStoreTest, SavingWhatQueueingChangedCompletesAFailedSave) {
    WatchedStorage storage;
    PendingQueueStore store(storage, kKey);
    PendingActions_PlayerHolder holder;
    store.saveQueued(holder, holder.pushPendingAction(test::boardSave("main", 1)));
    EXPECT_EQ(storage.recordWrites, 1) << "the first save writes the layout record";

    // Taking moves the parcel into the batch in memory. The layout write then fails, so the disk
    // still has it as queued.
    holder.takePendingActions();
    storage.failLayout = true;
    EXPECT_THROW(store.save(holder), std::runtime_error);
    storage.failLayout = false;
    // This call reports one new parcel, yet it must also store the boundary that the failed save
    // left behind, or a restart would read "main" as queued instead of in flight.
    store.saveQueued(holder, holder.pushPendingAction(test::boardSave("event", 2)));
    storage.flush();
    expectSameQueue(reloaded(storage), holder);
}

TEST(PendingQueueStoreTest, ReplacedParcelIsErased) {
    WatchedStorage storage;
    PendingQueueStore store(storage, kKey);
    PendingActions_PlayerHolder holder;
    holder.pending_actions = boardParcels(0, 3);
    store.save(holder);
    storage.resetCounts();

    // The parcel in the middle goes and a new one for the same board is appended. The two
    // survivors must not be rewritten, so one erase and one write are enough.
    holder.pending_actions.erase(holder.pending_actions.begin() + 1);
    holder.pending_actions.push_back(boardParcel(1));
    store.save(holder);
    EXPECT_EQ(storage.memberWrites, 1);
    EXPECT_EQ(storage.memberErases, 1);
    storage.flush();
    expectSameQueue(reloaded(storage), holder);
}

// Taking and returning a batch change which list the parcels belong to, not the parcels, so they
// should cost one layout write and no member writes.
TEST(PendingQueueStoreTest, DeliveryStepsMoveOnlyTheBatchBoundary) {
    WatchedStorage storage;
    PendingQueueStore store(storage, kKey);
    PendingActions_PlayerHolder holder;
    holder.pending_actions = boardParcels(0, 3);
    store.save(holder);

    struct Step {
        const char* name;
        std::function<void()> change;
        int memberWrites;
        int memberErases;
        int recordWrites;
    };
    // The steps build on each other and must run in this order. Three parcels are taken, a fourth
    // is queued meanwhile, the return puts all four in one list and the second take carries them
    // off together. That is why the confirmation erases 4 members and not 3.
    const std::vector<Step> steps = {
        {.name = "take",
         .change = [&] { holder.takePendingActions(); },
         .memberWrites = 0,
         .memberErases = 0,
         .recordWrites = 1},
        {.name = "queue during the flight",
         .change = [&] { holder.pending_actions.push_back(boardParcel(3)); },
         .memberWrites = 1,
         .memberErases = 0,
         .recordWrites = 0},
        {.name = "return",
         .change = [&] { holder.returnPendingActions(holder.notconfirmed_actions); },
         .memberWrites = 0,
         .memberErases = 0,
         .recordWrites = 1},
        {.name = "take again",
         .change = [&] { holder.takePendingActions(); },
         .memberWrites = 0,
         .memberErases = 0,
         .recordWrites = 1},
        {.name = "confirm",
         .change = [&] { holder.confirmDelivery(); },
         .memberWrites = 0,
         .memberErases = 4,
         .recordWrites = 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        storage.resetCounts();
        step.change();
        store.save(holder);
        storage.flush();
        EXPECT_EQ(storage.memberWrites, step.memberWrites);
        EXPECT_EQ(storage.memberErases, step.memberErases);
        EXPECT_EQ(storage.recordWrites, step.recordWrites);
        expectSameQueue(reloaded(storage), holder);
    }
}

TEST(PendingQueueStoreTest, ParcelPutBeforeStoredOnesKeepsTheQueueOrder) {
    MemoryServerStorage storage;
    PendingQueueStore store(storage, kKey);
    PendingActions_PlayerHolder holder;
    holder.pending_actions = boardParcels(0, 3);
    store.save(holder);

    // The insert makes the order 0, 7, 1, 2 and the swap makes it 0, 7, 2, 1. Appending under the
    // next number would not keep that order. The writes are not counted, since stored parcels may
    // have to be written again.
    holder.pending_actions.insert(holder.pending_actions.begin() + 1, boardParcel(7));
    std::swap(holder.pending_actions[2], holder.pending_actions[3]);
    store.save(holder);
    storage.flush();
    expectSameQueue(reloaded(storage), holder);
}

TEST(PendingQueueStoreTest, FailedWriteIsCompletedByTheNextSave) {
    WatchedStorage storage;
    PendingQueueStore store(storage, kKey);
    PendingActions_PlayerHolder holder;
    holder.pending_actions = boardParcels(0, 2);
    store.save(holder);

    holder.pending_actions.erase(holder.pending_actions.begin());
    holder.pending_actions.push_back(boardParcel(2));
    holder.pending_actions.push_back(boardParcel(3));
    // One erase and two appends are due, and the first member write throws. The save stops
    // partway, so the next one has to store what is still lacking without being told what that
    // was.
    storage.failingWrites = 1;
    EXPECT_THROW(store.save(holder), std::runtime_error);
    store.save(holder);
    storage.flush();
    expectSameQueue(reloaded(storage), holder);
}

TEST(PendingQueueStoreTest, UnreadableMemberIsLeftOutAndKept) {
    test::LogCapture log;
    WatchedStorage storage;
    {
        PendingQueueStore store(storage, kKey);
        PendingActions_PlayerHolder holder;
        holder.pending_actions = boardParcels(0, 3);
        store.save(holder);
        storage.flush();
    }
    // Numbers start at 1, so this hides the second of the three parcels. A new store is used
    // because the first already knows what it wrote.
    storage.unreadable = 2;
    PendingQueueStore store(storage, kKey);
    PendingActions_PlayerHolder holder;
    holder.fromJSON(*store.load());
    EXPECT_EQ(holder.pending_actions.size(), 2u);
    EXPECT_TRUE(log.contains("The stored parcel #2 cannot be read"));

    // The holder does not contain the hidden parcel. A save that erased whatever the holder lacks
    // would destroy it, so the store has to remember which numbers it could not read.
    holder.pending_actions.push_back(boardParcel(3));
    storage.resetCounts();
    store.save(holder);
    EXPECT_EQ(storage.memberErases, 0);
    storage.unreadable.reset();
    // Three old members and one new make four; reusing number 2 for the new parcel would leave
    // three.
    EXPECT_EQ(storage.readMembers(kKey).size(), 4u) << "the unreadable member stays, the new one has its own number";
}

// The old record may be replaced once its unreadable entry is kept elsewhere. If that write fails,
// the load has to throw and leave the record as it was.
TEST(PendingQueueStoreTest, WholeQueueRecordStaysWhenAnUnreadableParcelCannotBeSetAside) {
    test::LogCapture log;
    WatchedStorage storage;
    const std::string old =
        R"({"actions":[)" + boardParcel(0).toJSON().ToString() + R"(,{"time":{}}],"nonConfirmed":[]})";
    storage.writeRecord(kKey, JSONObject(old));
    storage.flush();
    storage.failSetAside = true;
    EXPECT_THROW(PendingQueueStore(storage, kKey).load(), std::runtime_error);
    EXPECT_TRUE(log.contains("Setting aside the unreadable stored \"actions\" entry 1"));
    // Brings whatever the failed load wrote to disk, so a move left half done would show in the
    // comparison below.
    storage.flush();
    EXPECT_EQ(storage.flushedRecord(kKey), old);
    storage.failSetAside = false;
    const auto queue = PendingQueueStore(storage, kKey).load();
    ASSERT_TRUE(queue);
    EXPECT_EQ(queue->getArray("actions")->Count(), 1) << "the next start moves it";
    EXPECT_EQ(storage.readMembers(std::string(kKey) + ".unreadable").size(), 1u);
}

// Without a readable layout record the batch boundary is unknown. The parcels are then treated as
// queued, so they get sent again instead of being dropped.
TEST(PendingQueueStoreTest, MembersWithoutAReadableLayoutRecordAreKeptAndTakenAsQueued) {
    struct Case {
        std::optional<std::string> layout;
        const char* logged;
    };
    // Covers no record, an empty one, an unknown layout name and a layout that is not a text. The
    // last two carry a nonConfirmedBelow, which must be ignored: both parcels still come back as
    // queued.
    const std::vector<Case> cases = {
        {std::nullopt, "layout record is missing; its 2 stored parcels are taken as queued"},
        {"{}", "layout record does not read; its 2 stored parcels are taken as queued"},
        {R"({"layout":"rows","nonConfirmedBelow":2})", "layout record does not read"},
        {R"({"layout":7,"nonConfirmedBelow":1})", "layout record does not read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout.value_or("no layout record"));
        test::LogCapture log;
        MemoryServerStorage storage;
        const Parcels parcels = boardParcels(0, 2);
        if (c.layout) storage.writeRecord(kKey, JSONObject(*c.layout));
        for (std::size_t i = 0; i < parcels.size(); ++i) storage.writeMember(kKey, i + 1, parcels[i].toJSON());
        storage.flush();

        PendingQueueStore store(storage, kKey);
        const auto queue = store.load();
        ASSERT_TRUE(queue);
        EXPECT_EQ(ids(*queue, "actions"), ids(parcels));
        EXPECT_EQ(log.count(c.logged), 1);
        EXPECT_EQ(log.count("[PendingActions]"), 1) << "one line, nothing set aside or moved";
        EXPECT_EQ(storage.flushedCopy().readMembers(kKey).size(), 2u);

        PendingActions_PlayerHolder holder;
        holder.fromJSON(*queue);
        holder.pending_actions.push_back(boardParcel(2));
        // No replaced ids are reported, yet this save has to write both the new parcel and the
        // layout record that the load left alone.
        store.saveQueued(holder, {});
        storage.flush();
        EXPECT_TRUE(isMembersLayoutRecord(storage.flushedCopy().readRecord(kKey))) << "the next save writes it";
        expectSameQueue(reloaded(storage), holder);
    }
}

}  // namespace
}  // namespace bw
