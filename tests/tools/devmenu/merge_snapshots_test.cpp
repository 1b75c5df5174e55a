/*
 * Tests board snapshots at three levels: the record and its JSON text, the stored list with its
 * import rules, and the widget that creates, exports, deletes and lists them. The list lives in
 * the preferences with a copy held in memory, so the fixtures install empty in-memory preferences
 * and then reset that copy. The last test applies a snapshot and checks the order of the queued
 * actions, because the board, the player state and the coins are separate actions.
 */
#include "tools/devmenu/merge_snapshots_game_test.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/time/backend_time.h"
#include "game/board/tables/merge_tables_manager.h"
#include "game/content/board_tasks/board_tasks_fixture.h"
#include "game/economy/wallet/coins_manager.h"
#include "platform/engine/preferences.h"
#include "support/debug_gui/recording_gui.h"
#include "tools/devmenu/merge_snapshots_utilities.h"
#include "tools/devmenu/snapshot_code_lines.h"

namespace bw {
namespace {

// Makes the smallest snapshot that the import accepts: a name, a game version and a board. The
// other fields keep their defaults.
SnapshotStorage named(std::string name, std::string version) {
    SnapshotStorage snapshot;
    snapshot.name = std::move(name);
    snapshot.gameVersion = std::move(version);
    snapshot.table = JSONObject::createFromString(R"({"w":1})");
    return snapshot;
}

// Keeps the list's order, so one comparison checks both the contents and the sorting.
std::vector<std::string> displayNames(const std::vector<SnapshotStorage>& snapshots) {
    std::vector<std::string> names;
    for (const SnapshotStorage& snapshot : snapshots) names.push_back(snapshot.displayName());
    return names;
}

class SnapshotStoreTest : public ::testing::Test {
protected:
    SnapshotStoreTest() {
        engine::Preferences::setCurrent(engine::Preferences::openInMemory());
        // Comes after the preferences are replaced, so the next read of the list finds the new,
        // empty store.
        MergeSnapshotsUtilities::resetForTests();
    }
    ~SnapshotStoreTest() override { MergeSnapshotsUtilities::resetForTests(); }
};

TEST(SnapshotStorageTest, MissingKeysReadAsEmptyAndARecordSurvivesItsText) {
    // An empty object must be readable: missing optional fields stay unset, the time is 0 and the
    // lists are empty.
    const auto empty = JSONObject::read<SnapshotStorage>(JSONObject::createFromString("{}"));
    EXPECT_FALSE(empty.name);
    EXPECT_FALSE(empty.table);
    EXPECT_EQ(empty.snapshotTime, 0);
    EXPECT_TRUE(empty.tutorialStatuses.finishedTutorials.empty());
    EXPECT_TRUE(empty.boardTasks.empty());

    SnapshotStorage full = named("Day two", "0.1.0");
    // Deliberately not in ascending order, so the text comparison below would notice if reading or
    // writing sorted the ids.
    full.completedTasks = {3, 1};
    full.tutorialStatuses.finishedTutorials = {"merge"};
    full.energy = 7;
    full.coins = 120;
    full.snapshotTime = 1700000000000;
    full.level = 4;
    full.experience = 33;
    full.boardTasks.emplace_back("main");
    full.experienceLocks.emplace_back("map");
    const std::string code = full.toJSON().ToString();
    const auto read = JSONObject::read<SnapshotStorage>(JSONObject::createFromString(code));
    // Comparing the text written again covers the fields that toJSON writes without naming each
    // one.
    EXPECT_EQ(read.toJSON().ToString(), code);
    EXPECT_EQ(read.displayName(), "(0.1.0) Day two");
}

TEST_F(SnapshotStoreTest, TheListIsSortedByVersionThenNameAndStoredUnderTheCurrentKey) {
    // Added out of order on purpose. "z" must still come first, because its version 0.1.0 is lower
    // and the name decides just between equal versions.
    MergeSnapshotsUtilities::addSnapshot(named("b", "0.2.0"));
    MergeSnapshotsUtilities::addSnapshot(named("z", "0.1.0"));
    MergeSnapshotsUtilities::addSnapshot(named("a", "0.2.0"));
    EXPECT_EQ(displayNames(MergeSnapshotsUtilities::getSnapshots()),
              (std::vector<std::string>{"(0.1.0) z", "(0.2.0) a", "(0.2.0) b"}));
    // Drops the copy in memory but not the stored text, so the next call has to read the
    // preferences.
    MergeSnapshotsUtilities::resetForTests();
    EXPECT_EQ(MergeSnapshotsUtilities::getSnapshots().size(), 3u) << "read back from the preferences";

    MergeSnapshotsUtilities::switchToOldKey();
    // The three snapshots above were stored under the other key, so they do not show up here.
    EXPECT_TRUE(MergeSnapshotsUtilities::getSnapshots().empty());
    MergeSnapshotsUtilities::addSnapshot(named("old", "0.0.9"));
    EXPECT_FALSE(engine::Preferences::current().getString("merge.snapshots").empty());
}

TEST_F(SnapshotStoreTest, DeletingRemovesEverySnapshotOfTheSameNameAndVersion) {
    MergeSnapshotsUtilities::addSnapshot(named("same", "0.1.0"));
    MergeSnapshotsUtilities::addSnapshot(named("same", "0.1.0"));
    MergeSnapshotsUtilities::addSnapshot(named("same", "0.2.0"));
    // The argument is a new object, so the match is by name and version: both 0.1.0 entries go and
    // 0.2.0 stays.
    MergeSnapshotsUtilities::deleteSnapshot(named("same", "0.1.0"));
    EXPECT_EQ(displayNames(MergeSnapshotsUtilities::getSnapshots()), (std::vector<std::string>{"(0.2.0) same"}));
}

TEST_F(SnapshotStoreTest, OnlyACompleteCodeOfSaneSizeIsImported) {
    struct Case {
        const char* name;
        std::string code;
    };
    // The padding alone is as long as the limit, so any JSON in front of it goes over. Trailing
    // spaces are valid in JSON, which leaves the length as the reason for refusal.
    const std::string padding(MergeSnapshotsUtilities::kMaxCodeLength, ' ');
    const std::vector<Case> refused{
        {"not JSON", "snapshot please"},
        {"an array", "[1,2]"},
        {"no name", R"({"gameVersion":"0.1.0","table":{}})"},
        {"no version", R"({"name":"n","table":{}})"},
        {"no board", R"({"name":"n","gameVersion":"0.1.0"})"},
        {"over a mebibyte", R"({"name":"n","gameVersion":"0.1.0","table":{}})" + padding},
    };
    for (const Case& one : refused) {
        // A refused import adds nothing, and the list was empty at the start, so it must still be
        // empty after each case.
        EXPECT_TRUE(MergeSnapshotsUtilities::importSnapshot(one.code).empty()) << one.name;
    }
    const std::string code = named("moved", "0.1.0").toJSON().ToString();
    const std::vector<SnapshotStorage>& list = MergeSnapshotsUtilities::importSnapshot(code);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().toJSON().ToString(), code) << "an exported record comes back equal";
}

// Adds the task fixture and running board managers to the clean snapshot store, because creating a
// snapshot reads the state of the live game.
class SnapshotsWidgetTest : public test::BoardTasksFixture {
protected:
    SnapshotsWidgetTest() {
        engine::Preferences::setCurrent(engine::Preferences::openInMemory());
        MergeSnapshotsUtilities::resetForTests();
        boards.startManagers();
    }
    ~SnapshotsWidgetTest() override { MergeSnapshotsUtilities::resetForTests(); }

    // Gives the action types in queue order, so tests can check what comes before what.
    std::vector<std::string> queuedIds() const {
        std::vector<std::string> ids;
        for (const auto& parcel : queued()) ids.push_back(parcel.actionType);
        return ids;
    }

    MergeSnapshotsGameTest widget;
    test::RecordingParent host{widget};
};

TEST_F(SnapshotsWidgetTest, WithoutSnapshotsOnlyTheNewSnapshotButtonsAreOffered) {
    // With no snapshots the dropdown has no options and index -1, and the buttons that act on a
    // chosen snapshot are absent.
    EXPECT_EQ(host.draw(), (std::vector<std::string>{
                               "header Snapshots",
                               "dropdown Snapshot [] -1",
                               "header New Snapshot",
                               "button Import new snapshot",
                               "button Create new snapshot",
                               "button Switch to old",
                           }));
}

TEST_F(SnapshotsWidgetTest, ANewSnapshotNeedsANameAndIsListedAtItsSortedPlace) {
    // The high version 9.9.9 puts this one behind the snapshot made below, so the new one must be
    // sorted to the front and not appended.
    MergeSnapshotsUtilities::addSnapshot(named("zz", "9.9.9"));
    host.recording.press = {"Create new snapshot"};
    host.draw();
    ASSERT_EQ(widget.currentMode(), MergeSnapshotsGameTest::EditMode::New);
    // The press switches the mode during its own draw; the form is checked in the draw after it.
    const std::vector<std::string> unnamed = host.draw();
    EXPECT_EQ(std::count(unnamed.begin(), unnamed.end(), "button Save"), 0) << "no name, no save";
    // Save is drawn once a name exists, so typing and pressing take separate draws.
    host.recording.type["Name"] = "first";
    host.draw();
    host.recording.press = {"Save"};
    host.draw();
    EXPECT_EQ(widget.currentMode(), MergeSnapshotsGameTest::EditMode::None);
    const std::vector<SnapshotStorage>& list = MergeSnapshotsUtilities::getSnapshots();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.front().name, "first");
    EXPECT_EQ(list.back().name, "zz");
    EXPECT_TRUE(list.front().table) << "the main board is in it";
    // No coins change between the save and this check, so the live balance is the value the
    // snapshot must hold.
    EXPECT_EQ(list.front().coins, CoinsManager::Instance().coinsQuantity());
}

TEST_F(SnapshotsWidgetTest, ExportShowsTheCodeAndDeleteAsksFirst) {
    const SnapshotStorage stored = named("keep", "0.1.0");
    MergeSnapshotsUtilities::addSnapshot(stored);
    // Rows are chosen by display name, here "(0.1.0) keep".
    host.recording.choose["Snapshot"] = stored.displayName();
    host.draw();
    host.recording.press = {"Export snapshot"};
    host.draw();
    const std::vector<std::string> exported = host.draw();
    // The expected text is wrapped by the same helper and width as the widget uses. The check for
    // a line break makes sure that the code is long enough to be wrapped at all.
    const std::string code = snapshotCodeLines(stored.toJSON().ToString(), MergeSnapshotsGameTest::kCodeColumns);
    EXPECT_NE(code.find('\n'), std::string::npos) << "the code is shown in lines";
    EXPECT_NE(std::find(exported.begin(), exported.end(), "text =" + code), exported.end())
        << ::testing::PrintToString(exported);
    // Leaves the export view, so that the buttons for the chosen snapshot can be pressed again.
    host.recording.press = {"Cancel"};
    host.draw();
    // This press just asks. The snapshot must still be stored when the question is shown, and goes
    // with the second press, on "Delete".
    host.recording.press = {"Delete snapshot"};
    host.draw();
    const std::vector<std::string> asking = host.draw();
    EXPECT_NE(std::find(asking.begin(), asking.end(), "label Delete: (0.1.0) keep?"), asking.end());
    EXPECT_EQ(MergeSnapshotsUtilities::getSnapshots().size(), 1u);
    host.recording.press = {"Delete"};
    host.draw();
    EXPECT_TRUE(MergeSnapshotsUtilities::getSnapshots().empty());
}

TEST_F(SnapshotsWidgetTest, ApplyingQueuesTheStateInOrderAndSetsTheCoins) {
    // Gives the player coins that have to be spent. If the snapshot's 42 were merely added on top,
    // the balance would be 542 or more.
    CoinsManager::Instance().cheatAddCoins(500);
    // Starts from the live state, so the board and the energy are real, and then changes the
    // fields under test.
    SnapshotStorage snapshot = MergeSnapshotsUtilities::createSnapshot("saved");
    snapshot.coins = 42;
    snapshot.level = 3;
    snapshot.experience = 9;
    snapshot.boardTasks.emplace_back("main");
    // Dates the snapshot before the present, so that it is applied as an older state.
    snapshot.snapshotTime = BackendTime::BackendNow().timestamp() - 86400000;
    // Counted after the setup, so that added holds just the actions queued by applying the
    // snapshot.
    const std::size_t before = queued().size();
    MergeSnapshotsUtilities::applySnapshotData(snapshot);
    const std::vector<std::string> ids = queuedIds();
    const std::vector<std::string> added(ids.begin() + static_cast<std::ptrdiff_t>(before), ids.end());
    const std::vector<std::string> stateSaves{"merge.tutorial.save", "merge.energy.save", "merge.experience.save",
                                              "merge.board-tasks.save"};
    const auto firstSave = std::find(added.begin(), added.end(), stateSaves.front());
    ASSERT_NE(firstSave, added.end()) << ::testing::PrintToString(added);
    // The four saves must stand directly one after the other, in this order; another action
    // between them fails the check.
    EXPECT_TRUE(std::equal(stateSaves.begin(), stateSaves.end(), firstSave)) << ::testing::PrintToString(added);
    const auto board = std::find(ids.begin(), ids.end(), "merge.table.table-save");
    // If no board save was queued, board is ids.end(), which is not less than any position, so a
    // missing save fails here too.
    EXPECT_LT(board, std::find(ids.begin(), ids.end(), stateSaves.front())) << ::testing::PrintToString(ids);
    // The coins come last: the old balance is used up first and the snapshot's amount is added
    // after it, which leaves 42.
    EXPECT_EQ(std::vector<std::string>(ids.end() - 2, ids.end()),
              (std::vector<std::string>{"economics.coins.use-coins", "economics.coins.add-coins"}));
    EXPECT_EQ(CoinsManager::Instance().coinsQuantity(), 42);
}

}  // namespace
}  // namespace bw
