/*
 * Follows actions through the pending queue: adding one stamps it, applies it to the current
 * player and stores it. A delivery takes the queue as a batch, which is then confirmed and dropped
 * or returned to the front. The fixture loads the queue and publishes a player record before each
 * test, and stepping the frame loop lets planned deliveries come due. A restart is played by a
 * second QueueFixture on the same storage, and ScriptedUpdater takes the place of the update
 * request.
 */
#include "support/frame_loop.h"
#include "support/log_capture.h"
#include "support/server/server_fixture.h"

#include "core/json/json_extensions.h"
#include "platform/json/parser.h"
#include "platform/json/printer.h"
#include "record/pending/pending_queue_store.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace bw {
namespace {

using test::boardSave;
using test::energySave;

std::vector<std::string> queuedTypes(const ApiPendingActions& pending) {
    std::vector<std::string> types;
    for (const auto& parcel : pending.holder()->pending_actions) types.push_back(parcel.actionType);
    return types;
}

// Reduces a parcel to the number its test gave it: the energy of an energy save or the table width
// of a board save. A parcel with neither adds nothing, so it shows up as a shorter list.
std::vector<int> queuedMarkers(const PendingActions_PlayerHolder::Parcels& parcels) {
    std::vector<int> markers;
    for (const auto& parcel : parcels) {
        const JSONObject data = parcel.data.value_or(JSONObject());
        if (auto energy = data.getObject("energyInfo")) markers.push_back(energy->getInt("energy"));
        if (auto table = data.getObject("mergeTable")) markers.push_back(table->getObject("table")->getInt("width"));
    }
    return markers;
}

std::vector<int> queuedMarkers(const ApiPendingActions& pending) {
    return queuedMarkers(pending.holder()->pending_actions);
}

// The queue as a restart would read it from what reached the disk.
JSONObject storedQueue(const MemoryServerStorage& storage, const ApiPendingActions& pending) {
    MemoryServerStorage disk = storage.flushedCopy();
    return PendingQueueStore(disk, pending.storageKey()).load().value_or(JSONObject());
}

// Covers the queued list alone; a batch in flight is stored under "nonConfirmed" and does not
// appear here.
std::vector<int> queuedMarkers(const JSONObject& storedQueue) {
    return queuedMarkers(JsonExtensions::readArray<PendingActionParcel>(storedQueue, "actions"));
}

// Answers each delivery as told, taking and confirming or returning the batch like the update request.
class ScriptedUpdater : public IPlayerUpdater {
public:
    // Registers itself by pointer, so it has to stay alive while deliveries can still run.
    explicit ScriptedUpdater(ApiPendingActions& pending) : pending_(pending) { pending.setPlayerUpdater(this); }
    async::Task<bool> updatePlayerFromBackend(int timeoutSeconds) override {
        ++calls;
        lastTimeout = timeoutSeconds;
        auto batch = pending_.takePendingActions();
        // A taken batch has to end in one of these two calls. Until then it counts as in flight
        // and blocks further takings.
        if (succeed)
            pending_.confirmDelivery();
        else
            pending_.returnPendingActions(batch, "/api/update-me/");
        co_return succeed;
    }
    bool succeed = true;
    int calls = 0;
    int lastTimeout = 0;

private:
    ApiPendingActions& pending_;
};

class PendingQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The stored queue has to be loaded first, since a queue that is not loaded refuses to
        // hand out a batch. The record comes next, because added actions are applied to it.
        loop.run(fixture.pending.prepareForUse());
        fixture.publishFreshRecord();
    }
    // Members are built in this order and destroyed in reverse, so the log and the loop exist for
    // as long as the fixture does.
    test::LogCapture log;
    test::FrameLoop loop;
    test::QueueFixture fixture;
};

TEST_F(PendingQueueTest, QueuedActionIsStampedAppliedAndStoredAtOnce) {
    const auto action = energySave(7);
    ASSERT_TRUE(fixture.pending.addAction(action, PendingActionMode::SaveLater));
    EXPECT_EQ(action->actionTime, fixture.serverTime.backendNow());
    EXPECT_FALSE(action->id.isEmpty());
    EXPECT_EQ(fixture.api.currentPlayer()->mergeData->energyInfo->json().getInt("energy"), 7);
    // storedQueue reads flushed data and the test does not flush, so addAction must have done so
    // before returning.
    EXPECT_NE(storedQueue(fixture.memory, fixture.pending).ToString().find(action->id.toString()), std::string::npos);
    EXPECT_FALSE(fixture.pending.isSendPlanned()) << "SaveLater plans no delivery";
}

// A newer save replaces a queued one of the same kind, and for boards also of the same board.
// Parcels in flight are exempt, because the server may already have them.
TEST_F(PendingQueueTest, ReplacementRules) {
    auto& pending = fixture.pending;
    pending.addAction(energySave(1), PendingActionMode::SaveLater);
    pending.addAction(energySave(2), PendingActionMode::SaveLater);
    EXPECT_EQ(queuedMarkers(pending), (std::vector<int>{2})) << "two energy saves leave the newer one";

    pending.addAction(boardSave("main", 10), PendingActionMode::SaveLater);
    pending.addAction(boardSave("event", 20), PendingActionMode::SaveLater);
    EXPECT_EQ(queuedMarkers(pending), (std::vector<int>{2, 10, 20})) << "saves of two boards leave both";

    const auto inFlight = pending.takePendingActions();
    ASSERT_TRUE(inFlight);
    // The in-flight batch holds main with 10. This save must not touch it and becomes the sole
    // entry of the new queue.
    pending.addAction(boardSave("main", 11), PendingActionMode::SaveLater);
    EXPECT_EQ(pending.holder()->notconfirmed_actions.size(), 3u) << "the in-flight save stays";
    EXPECT_EQ(queuedMarkers(pending), (std::vector<int>{11}));

    pending.returnPendingActions(inFlight, "/api/update-me/");
    EXPECT_EQ(queuedMarkers(pending), (std::vector<int>{2, 10, 20, 11}));
    // Replacement happens while an action is being queued, not when a batch returns. The queue
    // holds 2, 10, 20, 11: event 21 removes 20 and energy 3 removes 2. Both main saves stay, as no
    // new main save arrives to replace them.
    pending.addAction(boardSave("event", 21), PendingActionMode::SaveLater);
    pending.addAction(energySave(3), PendingActionMode::SaveLater);
    EXPECT_EQ(queuedMarkers(pending), (std::vector<int>{10, 11, 21, 3})) << "a returned batch is replaced again";
    EXPECT_EQ(queuedMarkers(storedQueue(fixture.memory, pending)), queuedMarkers(pending));
}

// Within one run the second energy save would replace the first. A parcel read back from storage
// is exempt, so both remain, oldest first.
TEST_F(PendingQueueTest, RestoredParcelIsNeverReplaced) {
    fixture.pending.addAction(energySave(1), PendingActionMode::SaveLater);
    test::QueueFixture restarted(&fixture.memory);
    loop.run(restarted.pending.prepareForUse());
    restarted.publishFreshRecord();
    restarted.pending.addAction(energySave(2), PendingActionMode::SaveLater);
    EXPECT_EQ(queuedMarkers(restarted.pending), (std::vector<int>{1, 2}));
}

TEST_F(PendingQueueTest, FailedDeliveryPutsTheBatchBackInFront) {
    auto& pending = fixture.pending;
    // The marker is the character code of the board's name, so the order can be written as letters
    // below.
    for (const char* id : {"a", "b", "c"}) pending.addAction(boardSave(id, id[0]), PendingActionMode::SaveLater);
    const auto batch = pending.takePendingActions();
    ASSERT_TRUE(batch);
    EXPECT_TRUE(pending.isRequestInProcess());
    EXPECT_FALSE(pending.takePendingActions()) << "a second taking while a batch is in flight gets none";
    pending.addAction(boardSave("d", 'd'), PendingActionMode::SaveLater);
    pending.addAction(boardSave("e", 'e'), PendingActionMode::SaveLater);
    // While a, b and c were in flight, d and e were queued. The batch goes in front of them, so
    // the server still gets the actions in the order they were made.
    pending.returnPendingActions(batch, "/api/update-me/");
    EXPECT_EQ(queuedMarkers(pending), (std::vector<int>{'a', 'b', 'c', 'd', 'e'}));
    EXPECT_FALSE(pending.isRequestInProcess());
    EXPECT_TRUE(log.contains("Pending action returned=3/::/api/update-me/"));
}

TEST_F(PendingQueueTest, HeldDeliveriesTakeAndSendNothingUntilResumed) {
    auto& pending = fixture.pending;
    ScriptedUpdater updater(pending);
    pending.addAction(energySave(4), PendingActionMode::SaveLater);
    pending.holdDeliveries();
    EXPECT_FALSE(pending.takePendingActions());
    // An immediate send must respect the hold as well: six frames pass without a call, and the
    // parcel stays queued.
    pending.performSendToServerImmediate();
    loop.step(6);
    EXPECT_EQ(updater.calls, 0);
    EXPECT_EQ(queuedMarkers(pending), (std::vector<int>{4}));
    // The action was queued with SaveLater, which plans nothing, so the plan checked below comes
    // from resuming.
    pending.resumeDeliveries();
    EXPECT_FALSE(pending.deliveriesHeld());
    EXPECT_TRUE(pending.isSendPlanned()) << "what is queued is sent once deliveries resume";
    // Sends now, since the planned delivery would need far more than the six frames stepped here.
    pending.performSendToServerImmediate();
    loop.step(6);
    EXPECT_EQ(updater.calls, 1);
}

// Replaying puts queued changes on top of a newly received record. Here a is in flight, b is
// queued and c is still buffered, so b is the one board that appears.
TEST_F(PendingQueueTest, ReplaySkipsTheBatchInFlightAndStoredParcels) {
    auto& pending = fixture.pending;
    pending.addAction(boardSave("a", 1), PendingActionMode::SaveLater);
    const auto batch = pending.takePendingActions();
    pending.addAction(boardSave("b", 2), PendingActionMode::SaveLater);
    pending.addActionLater(boardSave("c", 3));

    Player fresh;
    pending.applyPendingActions(fresh);
    ASSERT_EQ(fresh.mergeData->mergeTables.size(), 1u);
    EXPECT_EQ(test::boardId(fresh.mergeData->mergeTables[0]), "b");
}

// After a restart no request is running, so unconfirmed parcels have to be queued again, ahead of
// the newer ones.
TEST_F(PendingQueueTest, LoadingKeepsEveryUnconfirmedActionFirst) {
    PendingActions_PlayerHolder stored;
    // These 250 saves are for one board and would replace each other if they were queued normally.
    // Loading must keep them all, so 250 + 10 gives 260, with the queued ones starting at index
    // 250.
    for (int i = 0; i < 250; ++i) stored.notconfirmed_actions.push_back(PendingActionParcel::create(boardSave("x", i)));
    for (int i = 0; i < 10; ++i)
        stored.pending_actions.push_back(PendingActionParcel::create(boardSave("y", 1000 + i)));
    fixture.memory.writeRecord(fixture.pending.storageKey(), stored.toJSON());

    test::QueueFixture restarted(&fixture.memory);
    loop.run(restarted.pending.prepareForUse());
    const auto markers = queuedMarkers(restarted.pending);
    ASSERT_EQ(markers.size(), 260u);
    EXPECT_EQ(markers.front(), 0);
    EXPECT_EQ(markers[249], 249);
    EXPECT_EQ(markers[250], 1000);
    EXPECT_TRUE(restarted.pending.holder()->notconfirmed_actions.empty());
    EXPECT_TRUE(log.contains("Not confirmed actions found!! 250"));
}

TEST_F(PendingQueueTest, TakingBeforeTheQueueIsLoadedLeavesTheStoredQueueAlone) {
    fixture.pending.addAction(energySave(5), PendingActionMode::SaveLater);
    const std::string before = storedQueue(fixture.memory, fixture.pending).ToString();

    // Shares the storage but skips prepareForUse, so its queue in memory is empty although a
    // parcel is stored. If taking stored that empty state, the parcel would be lost.
    test::QueueFixture notLoaded(&fixture.memory);
    EXPECT_FALSE(notLoaded.pending.takePendingActions());
    EXPECT_FALSE(notLoaded.pending.isRequestInProcess());
    EXPECT_EQ(storedQueue(fixture.memory, fixture.pending).ToString(), before);
    EXPECT_TRUE(log.contains("PendingAction::takePendingActions last_player is missing"));
}

// Fails both kinds of writes while broken is set. Reads and erases still work, so a test can look
// at what is stored afterwards.
class BreakableStorage : public MemoryServerStorage {
public:
    void writeRecord(const std::string& name, const JSONObject& record) override {
        if (broken) throw std::runtime_error("disk full");
        MemoryServerStorage::writeRecord(name, record);
    }
    void writeMember(const std::string& name, std::uint64_t number, const JSONObject& record) override {
        if (broken) throw std::runtime_error("disk full");
        MemoryServerStorage::writeMember(name, number, record);
    }
    bool broken = false;
};

TEST_F(PendingQueueTest, TakingThatCannotBeStoredKeepsTheQueue) {
    BreakableStorage storage;
    test::QueueFixture own(&storage);
    loop.run(own.pending.prepareForUse());
    own.publishFreshRecord();
    own.pending.addAction(boardSave("a", 1), PendingActionMode::SaveLater);
    own.pending.addAction(boardSave("b", 2), PendingActionMode::SaveLater);
    const std::string stored = storedQueue(storage, own.pending).ToString();

    storage.broken = true;
    // Taking has to reach the disk before the batch is handed out. As the write fails, the move is
    // undone: no batch, nothing in flight, and both parcels still queued in order.
    EXPECT_FALSE(own.pending.takePendingActions());
    EXPECT_FALSE(own.pending.isRequestInProcess());
    EXPECT_EQ(queuedMarkers(own.pending), (std::vector<int>{1, 2}));
    EXPECT_EQ(storedQueue(storage, own.pending).ToString(), stored);
}

// What a restart finds set aside: the stored texts.
std::vector<std::string> setAsideTexts(const MemoryServerStorage& storage, const ApiPendingActions& pending) {
    MemoryServerStorage disk = storage.flushedCopy();
    std::vector<std::string> texts;
    // Each set-aside entry is an object that carries the parcel's text in "stored". An entry that
    // cannot be read comes back as an empty text, so the number of entries still shows.
    for (const auto& [number, entry] : disk.readMembers(pending.setAsideKey())) {
        texts.push_back(entry ? JSONObject(*entry).getString("stored").value_or("") : "");
    }
    return texts;
}

// One damaged parcel must neither stop the load nor disappear. The good parcel beside it is still
// queued, and the damaged one is kept word for word under the set-aside key.
TEST_F(PendingQueueTest, StoredParcelsThatCannotBeSentAreSetAsideAsStored) {
    struct Case {
        std::string parcel;
        bool sendable;
    };
    const std::string fields = R"("actionType":"merge.energy.save","apiVersion":"1")";
    const std::string id = R"("id":"0f8fad5b-d9cb-469f-a165-70867728950e")";
    // The rows vary one field at a time: time must be a number that fits, id a guid, actionType a
    // text, and data an object, null or left out. The later rows are no objects at all, and one is
    // cut off and so is not even JSON.
    const std::vector<Case> cases = {
        {"{" + fields + R"(,"time":{},)" + id + "}", false},
        {"{" + fields + R"(,"time":123456789012345678901234567890,)" + id + "}", false},
        {"{" + fields + R"(,"time":"12",)" + id + "}", false},
        {"{" + fields + R"(,"time":1,"id":{}})", false},
        {"{" + fields + R"(,"time":1,)" + id + R"(,"data":[1]})", false},
        {R"({"actionType":{},"time":1,)" + id + "}", false},
        {"{" + fields + R"(,"time":1})", false},
        {"{" + fields + R"(,"time":1,"id":"not a guid","data":null})", false},
        {"{" + fields + R"(,"time":1,"id":"00000000-0000-0000-0000-000000000000"})", false},
        {"{}", false},
        {"7", false},
        {"[]", false},
        {"null", false},
        {R"({"actionType":"merge.energy.sa)", false},
        {"{" + fields + R"(,"time":1,)" + id + "}", true},
        {"{" + fields + R"(,"time":1,)" + id + R"(,"data":null})", true},
    };
    const std::string good = PendingActionParcel::create(energySave(1)).toJSON().ToString();
    for (const Case& c : cases) {
        // The whole-queue record of older builds (which holds only JSON), and one member per parcel.
        for (const bool asMembers : {false, true}) {
            const bool isJson = json::parse(c.parcel).ok();
            if (!asMembers && !isJson) continue;
            SCOPED_TRACE(c.parcel + (asMembers ? " as a member" : " in the whole-queue record"));
            MemoryServerStorage storage;
            // Building the fixture does not load the queue, so it can supply the key first and the
            // storage can be filled before prepareForUse.
            test::QueueFixture restarted(&storage);
            const std::string key = restarted.pending.storageKey();
            if (asMembers) {
                // The good parcel is member 1 and the tested one member 2. The latter is written
                // as raw text, because it may not be JSON.
                storage.writeRecord(key, JSONObject(R"({"layout":"members","nonConfirmedBelow":0})"));
                storage.writeMember(key, 1, JSONObject(good));
                storage.writeMemberText(key, 2, c.parcel);
            } else {
                storage.writeRecord(key, JSONObject(R"({"actions":[)" + good + "," + c.parcel + "]}"));
            }
            storage.flush();
            loop.run(restarted.pending.prepareForUse());
            const int expected = c.sendable ? 2 : 1;
            EXPECT_EQ(restarted.pending.holder()->getPendingCount(), expected);
            const std::vector<std::string> aside = setAsideTexts(storage, restarted.pending);
            if (c.sendable) {
                EXPECT_TRUE(aside.empty());
            } else {
                // A member is a text of its own and must come back exactly as written. Inside the
                // whole-queue record the parcel has been parsed along with the rest, so it is
                // compared in its printed form.
                const std::string asStored = asMembers ? c.parcel : json::print(json::parse(c.parcel).root);
                EXPECT_EQ(aside, std::vector<std::string>{asStored}) << "kept as it was stored";
            }
            EXPECT_EQ(storedQueue(storage, restarted.pending).getArray("actions")->Count(), expected);
            // Holds for both layouts: the whole-queue record has been split into members by now,
            // and the unsendable parcel no longer counts among them.
            EXPECT_EQ(storage.flushedCopy().readMembers(key).size(), static_cast<std::size_t>(expected));
            EXPECT_EQ(log.count("set aside under"), c.sendable ? 0 : 1);
            // The log belongs to the fixture and lives through the whole loop, so it is emptied to
            // let the next round count from zero.
            log.clear();
        }
    }
}

// Ordinary parcels can still be written; just the move to the set-aside key fails.
class SetAsideFailingStorage : public MemoryServerStorage {
public:
    void writeMember(const std::string& name, std::uint64_t number, const JSONObject& record) override {
        if (name.ends_with(".unreadable")) throw std::runtime_error("disk full");
        MemoryServerStorage::writeMember(name, number, record);
    }
};

TEST_F(PendingQueueTest, UnreadableParcelsStayInTheStoredQueueWhenTheyCannotBeSetAside) {
    SetAsideFailingStorage storage;
    test::QueueFixture restarted(&storage);
    const std::string key = restarted.pending.storageKey();
    storage.writeRecord(key, JSONObject(R"({"layout":"members","nonConfirmedBelow":0})"));
    storage.writeMember(key, 1, JSONObject(R"({"time":{}})"));
    storage.flush();
    loop.run(restarted.pending.prepareForUse());
    // With one member per parcel, a failed set-aside does not stop the load. The queue comes up
    // without the parcel, whose member stays where it was.
    EXPECT_EQ(restarted.pending.holder()->getPendingCount(), 0);
    const auto members = storage.flushedCopy().readMembers(key);
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members.begin()->second, R"({"time":{}})");
    EXPECT_TRUE(log.contains("failed: disk full"));

    restarted.publishFreshRecord();
    // The new parcel must take another number and the save must not erase the unreadable member,
    // which gives two.
    restarted.pending.addAction(energySave(3), PendingActionMode::SaveLater);
    EXPECT_EQ(storage.flushedCopy().readMembers(key).size(), 2u) << "the next save keeps it too";
}

// Cannot be turned into a parcel, since reading its parameters throws. Its updatePlayer leaves a
// mark, so a test can tell whether it was applied. The using line keeps the base class's other
// updatePlayer overloads visible, which the override would otherwise hide.
class UnsendableAction : public MergePendingAction {
public:
    std::string actionId() const override { return "merge.test.unsendable"; }
    std::string apiVersion() const override { return "1.0"; }
    JSONObject getActionParams() const override { throw std::runtime_error("no parameters"); }
    using MergePendingAction::updatePlayer;
    void updatePlayer(MergePlayer& mergePlayer) override { mergePlayer.knownMergeItems.push_back("applied"); }
};

// The parcel has to be made before the action touches the player. Otherwise the player would show
// a change that the server is never told about.
TEST_F(PendingQueueTest, ActionWithoutParcelIsNeitherAppliedNorQueued) {
    EXPECT_FALSE(fixture.pending.addAction(std::make_shared<UnsendableAction>(), PendingActionMode::SaveImmediately));
    EXPECT_TRUE(fixture.api.currentPlayer()->mergeData->knownMergeItems.empty());
    EXPECT_FALSE(fixture.pending.holder()->hasPendingActions());
    EXPECT_FALSE(fixture.pending.isSendPlanned());
    EXPECT_TRUE(log.contains("[Caught] Pending action failed merge.test.unsendable"));
}

// Three queuings and one taking cost one flush each, four in total. Flushing at the take matters
// because a restart during the request must find the three parcels as unconfirmed.
TEST_F(PendingQueueTest, EveryStoreReachesTheDisk) {
    const int before = fixture.memory.flushCount();
    for (int i = 0; i < 3; ++i)
        fixture.pending.addAction(boardSave(std::to_string(i), i), PendingActionMode::SaveLater);
    EXPECT_EQ(fixture.memory.flushCount(), before + 3);
    const auto batch = fixture.pending.takePendingActions();
    EXPECT_EQ(fixture.memory.flushCount(), before + 4);
    const JSONObject flushed = storedQueue(fixture.memory, fixture.pending);
    EXPECT_EQ(flushed.getArray("nonConfirmed")->Count(), 3);
    EXPECT_EQ(flushed.getArray("actions")->Count(), 0);
}

// A buffered action is neither applied nor stored until another one is queued. It then goes in
// ahead of that one, keeps the time 0 because it is not stamped, and is applied to the player.
TEST_F(PendingQueueTest, BufferedActionWaitsUnstampedUntilTheNextQueuing) {
    const auto later = energySave(3);
    fixture.pending.addActionLater(later);
    EXPECT_FALSE(fixture.pending.holder()->hasPendingActions());
    fixture.pending.addAction(boardSave("main", 1), PendingActionMode::SaveLater);
    EXPECT_EQ(queuedTypes(fixture.pending), (std::vector<std::string>{"merge.energy.save", "merge.table.table-save"}));
    EXPECT_EQ(fixture.pending.holder()->pending_actions.front().actionTime, 0);
    EXPECT_EQ(fixture.api.currentPlayer()->mergeData->energyInfo->json().getInt("energy"), 3);
}

TEST_F(PendingQueueTest, DeliveryIsPlannedFifteenSecondsLater) {
    ScriptedUpdater updater(fixture.pending);
    fixture.pending.addAction(energySave(1), PendingActionMode::SaveImmediately);
    fixture.pending.addAction(energySave(2), PendingActionMode::SaveImmediately);
    EXPECT_TRUE(fixture.pending.isSendPlanned());
    // 149 steps of 0.1 s make 14.9 s, just short of the delay; two more reach 15.1 s. The second
    // action neither moves the plan nor adds another, so there is one call.
    loop.step(149, 0.1);
    EXPECT_EQ(updater.calls, 0);
    loop.step(2, 0.1);
    EXPECT_EQ(updater.calls, 1) << "one plan for both actions";
    EXPECT_EQ(updater.lastTimeout, 120);
    EXPECT_FALSE(fixture.pending.isSendPlanned());
    EXPECT_FALSE(fixture.pending.holder()->hasPendingActions());
    EXPECT_TRUE(log.contains("[PA] sending...1"));
}

TEST_F(PendingQueueTest, PlannedDeliveryDuringABatchInFlightWarnsAndClearsThePlan) {
    ScriptedUpdater updater(fixture.pending);
    fixture.pending.addAction(energySave(1), PendingActionMode::SaveImmediately);
    // Takes the batch by hand and leaves it open, so the plan comes due within the 16 s while a
    // request seems to be running.
    const auto batch = fixture.pending.takePendingActions();
    loop.step(16, 1.0);
    EXPECT_EQ(updater.calls, 0);
    EXPECT_TRUE(log.contains("The pending actions is being delivered now"));
    EXPECT_FALSE(fixture.pending.isSendPlanned());
    // Had the plan not been cleared, this action would find one already standing and no delivery
    // would follow.
    fixture.pending.addAction(energySave(2), PendingActionMode::SaveImmediately);
    EXPECT_TRUE(fixture.pending.isSendPlanned());
}

TEST_F(PendingQueueTest, NoDeliveryWhileGameTimeIsInvalid) {
    ScriptedUpdater updater(fixture.pending);
    fixture.pending.addAction(energySave(1), PendingActionMode::SaveImmediately);
    // Marked after the queuing, so a delivery is already planned. When it comes due within the 16
    // s it must not send, and the action stays queued.
    fixture.serverTime.markTimeAsInvalid();
    loop.step(16, 1.0);
    EXPECT_EQ(updater.calls, 0);
    EXPECT_TRUE(fixture.pending.holder()->hasPendingActions());
}

TEST_F(PendingQueueTest, DeliveringAnEmptyQueueMakesNoRequest) {
    ScriptedUpdater updater(fixture.pending);
    // Having nothing to send counts as success, so the caller gets true without a request being
    // made.
    EXPECT_TRUE(loop.run(fixture.pending.deliverPendingActions(120)));
    EXPECT_EQ(updater.calls, 0);
}

TEST_F(PendingQueueTest, RemovingEverythingEmptiesBothLists) {
    fixture.pending.addAction(boardSave("a", 1), PendingActionMode::SaveLater);
    // Leaves one board in flight and the next one queued, so that removal has something to clear
    // in both lists.
    const auto batch = fixture.pending.takePendingActions();
    fixture.pending.addAction(boardSave("b", 2), PendingActionMode::SaveLater);
    fixture.pending.removeAllPendingActions();
    EXPECT_TRUE(fixture.pending.holder()->pending_actions.empty());
    EXPECT_TRUE(fixture.pending.holder()->notconfirmed_actions.empty());
}

}  // namespace
}  // namespace bw

namespace bw {
namespace {

TEST_F(PendingQueueTest, EveryPauseAndResumeOfTheApplicationDeliversTheQueue) {
    ScriptedUpdater updater(fixture.pending);
    // init connects the queue to the application's pause events, which the fixture's own setup has
    // not done.
    loop.run(fixture.pending.init());
    fixture.pending.addAction(energySave(1), PendingActionMode::SaveLater);

    loop.engine.setApplicationPaused(true);
    // No frame is stepped before this check, so the delivery has to run while the pause is being
    // reported. The action was queued with SaveLater, so no planned delivery could account for the
    // call.
    EXPECT_EQ(updater.calls, 1);
    EXPECT_EQ(updater.lastTimeout, 120);
    EXPECT_FALSE(fixture.pending.holder()->hasPendingActions());

    fixture.pending.addAction(energySave(2), PendingActionMode::SaveLater);
    loop.engine.setApplicationPaused(false);
    EXPECT_EQ(updater.calls, 2);
    EXPECT_FALSE(fixture.pending.holder()->hasPendingActions());
}

TEST_F(PendingQueueTest, PauseWhileGameTimeIsInvalidDeliversNothing) {
    ScriptedUpdater updater(fixture.pending);
    loop.run(fixture.pending.init());
    fixture.pending.addAction(energySave(1), PendingActionMode::SaveLater);
    fixture.serverTime.markTimeAsInvalid();

    // The pause is reported as usual, but without a valid game time nothing is taken, and the
    // action waits in the queue for a later delivery.
    loop.engine.setApplicationPaused(true);
    EXPECT_EQ(updater.calls, 0);
    EXPECT_EQ(fixture.pending.holder()->getPendingCount(), 1);
}

}  // namespace
}  // namespace bw
