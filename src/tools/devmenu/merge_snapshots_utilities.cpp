/*
 * Keeps named snapshots of a player's progress in the preferences and replays one into the current
 * account. The list lives in one process-wide cache that getSnapshots fills on first use; adding
 * and deleting change it in place, and flush then writes the whole list back. Restoring runs in
 * stages: applySnapshot resets the progress and starts a reload, a task of that reload calls
 * applySnapshotData to queue the saved state, and a second reload follows. createSnapshot and
 * applySnapshotData are counterparts, so a field added to one needs handling in the other.
 */
#include "tools/devmenu/merge_snapshots_utilities.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "config/game_config.h"
#include "core/json/json_array.h"
#include "core/ticker/each_second.h"
#include "core/time/backend_time.h"
#include "game/board/model/merge_table.h"
#include "game/board/tables/merge_tables_manager.h"
#include "game/content/board_tasks/board_tasks_actions.h"
#include "game/economy/common/record_parts.h"
#include "game/economy/energy/energy_actions.h"
#include "game/economy/energy/player_energy_info.h"
#include "game/economy/levels/experience_lock_save_action.h"
#include "game/economy/levels/experience_save_action.h"
#include "game/economy/levels/player_experience.h"
#include "game/economy/wallet/coins_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "platform/engine/random.h"
#include "record/auth/api_user_id.h"
#include "record/holders/local_api.h"
#include "record/pending/api_pending_actions.h"
#include "screens/story/tasks/task_manager.h"
#include "screens/story/tasks/world_task_controller.h"
#include "session/api/api_v2.h"
#include "shell/loading/loading_task_list_v2.h"
#include "shell/loading/loading_task_v2.h"
#include "shell/loading_scene/load_game.h"
#include "tools/devmenu/tasks_general_utilities.h"

namespace bw {

namespace {

struct SnapshotsState {
    // No value means not read yet, which differs from a list that was read and is empty.
    std::optional<std::vector<SnapshotStorage>> snapshots;
    bool useOldKey = false;
};

SnapshotsState& state() {
    static SnapshotsState current;
    return current;
}

std::int64_t serverNow() {
    return BackendTime::BackendNow().timestamp();
}

template <class Record>
std::vector<Record> readAll(const std::vector<RawJsonRecord>& stored) {
    std::vector<Record> records;
    for (const RawJsonRecord& part : stored) records.push_back(JSONObject::read<Record>(part.json()));
    return records;
}

}  // namespace

std::string MergeSnapshotsUtilities::KEY() {
    return state().useOldKey ? kOldKey : kKey;
}

// Hands out the cache itself, so a caller's change is visible to later calls but is not stored
// until flush runs. The reference lasts until switchToOldKey or resetForTests drops the list.
std::vector<SnapshotStorage>& MergeSnapshotsUtilities::getSnapshots() {
    std::optional<std::vector<SnapshotStorage>>& cached = state().snapshots;
    if (!cached) {
        const std::string stored = engine::Preferences::current().getString(KEY());
        cached = stored.empty() ? std::vector<SnapshotStorage>{}
                                : JSONArray::read<SnapshotStorage>(JSONArray(std::string_view(stored)));
        sortSnapshots(*cached);
    }
    return *cached;
}

// The main tasks, the main board and the player record may each be absent; the matching fields
// then keep their defaults and the rest is still filled in.
SnapshotStorage MergeSnapshotsUtilities::createSnapshot(const std::string& name) {
    SnapshotStorage snapshot;
    snapshot.name = name;
    snapshot.gameVersion = GameConfig::GameVersion();
    if (WorldTaskController* world = TaskManager::Instance().mainTasks())
        snapshot.completedTasks = TasksGeneralUtilities::getCurrentCompletedTasksIds(*world);
    const MergeTableControllerPtr board = MergeTablesManager::Instance().getMainTableController();
    if (board && board->lastTable().value()) snapshot.table = board->lastTable().value()->clone().toJSON();
    if (const MergePlayerPtr& merge = LocalApi::Instance().currentPlayer()) {
        snapshot.tutorialStatuses = AllTutorialStatuses::of(*merge);
        const auto experience = readRecordPart<PlayerExperience>(merge->experienceInfo);
        snapshot.level = experience.level;
        snapshot.experience = experience.experience;
        snapshot.energy = readRecordPart<PlayerEnergyInfo>(merge->energyInfo).energy;
        snapshot.boardTasks = readAll<PlayerBoardTasks>(merge->boardTasks);
        snapshot.experienceLocks = readAll<PlayerExperienceLock>(merge->experienceLocks);
    }
    snapshot.coins = CoinsManager::Instance().coinsQuantity();
    // Lets applySnapshotData work out how much time has passed when the snapshot is restored.
    snapshot.snapshotTime = serverNow();
    return snapshot;
}

// A record with the same name and version as a stored one is kept beside it, not replaced.
std::vector<SnapshotStorage>& MergeSnapshotsUtilities::addSnapshot(SnapshotStorage snapshot) {
    std::vector<SnapshotStorage>& snapshots = getSnapshots();
    snapshots.push_back(std::move(snapshot));
    sortSnapshots(snapshots);
    flush();
    return snapshots;
}

std::vector<SnapshotStorage>& MergeSnapshotsUtilities::importSnapshot(const std::string& code) {
    // Checked before any parsing. The limit is 1,048,576 bytes, and a code of exactly that size
    // passes.
    if (code.size() > kMaxCodeLength) {
        engine::Log::warning(
            fmt::format("Snapshots: a code of {} bytes is over the limit; nothing imported", code.size()));
        return getSnapshots();
    }
    const auto snapshot = JSONObject::read<SnapshotStorage>(JSONObject::createFromString(code));
    if (!snapshot.isComplete()) return getSnapshots();
    return addSnapshot(snapshot);
}

// The argument must not refer to an element of the cached list: erase_if moves elements while the
// comparison still reads it.
std::vector<SnapshotStorage>& MergeSnapshotsUtilities::deleteSnapshot(const SnapshotStorage& snapshot) {
    std::vector<SnapshotStorage>& snapshots = getSnapshots();
    std::erase_if(snapshots, [&snapshot](const SnapshotStorage& stored) {
        return stored.name == snapshot.name && stored.gameVersion == snapshot.gameVersion;
    });
    flush();
    return snapshots;
}

async::Task<> MergeSnapshotsUtilities::applySnapshot(SnapshotStorage snapshot) {
    if (ApiUserId::hasDeviceId()) {
        auto resetting = ApiV2::Instance().resetProgress();
        // Returns before any local change, so a failed server reset leaves the local progress as
        // it was.
        if (!co_await resetting) {
            engine::Log::error("Snapshot failed");
            co_return;
        }
    }
    LocalApi::Instance().resetProgress();
    auto restore = std::make_shared<LoadingTaskListV2>("MergeSnapshot");
    restore->addTask(LoadGame::getOpenFirstSceneTask(), 99);
    // The snapshot is moved into the task's callback, so the data does not depend on this
    // coroutine still being alive when the reload runs it.
    restore->addTask(LoadingTaskV2::create("ApplySnapshot",
                                           [snapshot = std::move(snapshot)] {
                                               applySnapshotData(snapshot);
                                               EachSecond::startRoutine(reloadGameLater());
                                           }),
                     1);
    LoadGame::reloadGame(restore);
}

// With the cache gone, the next getSnapshots reads under the old key. Pointers and references to
// the previous list are invalid from here on.
void MergeSnapshotsUtilities::switchToOldKey() {
    state().useOldKey = true;
    state().snapshots.reset();
}

// Versions compare as text, character by character, so "1.10" comes before "1.9". A missing
// version or name counts as empty and sorts first, and records equal in both keep their order.
void MergeSnapshotsUtilities::sortSnapshots(std::vector<SnapshotStorage>& snapshots) {
    std::stable_sort(snapshots.begin(), snapshots.end(), [](const SnapshotStorage& a, const SnapshotStorage& b) {
        const std::string versionA = a.gameVersion.value_or("");
        const std::string versionB = b.gameVersion.value_or("");
        if (versionA != versionB) return versionA < versionB;
        return a.name.value_or("") < b.name.value_or("");
    });
}

void MergeSnapshotsUtilities::flush() {
    engine::Preferences& preferences = engine::Preferences::current();
    preferences.setString(KEY(), JSONArray::toArray(getSnapshots()).ToString());
    preferences.flush();
}

void MergeSnapshotsUtilities::applySnapshotData(const SnapshotStorage& snapshot) {
    const std::int64_t now = serverNow();
    // Time passed since the snapshot, for the board's timers: taken at 1000 and applied at 4600,
    // it is 3600. A zero snapshotTime gives 0, as subtracting it would yield the whole current
    // timestamp.
    const std::int64_t elapsed = snapshot.snapshotTime != 0 ? now - snapshot.snapshotTime : 0;
    if (snapshot.table) {
        if (const MergeTableControllerPtr board = MergeTablesManager::Instance().getMainTableController()) {
            MergeTable table = JSONObject::read<MergeTable>(*snapshot.table);
            table.propagateTime(elapsed);
            board->setNewTable(table, PendingActionMode::SaveImmediately);
        }
    }
    if (WorldTaskController* world = TaskManager::Instance().mainTasks()) {
        // Seeded with the low 32 bits of the current time, so the seed follows the moment of the
        // restore.
        engine::Random random(static_cast<std::uint32_t>(now));
        TasksGeneralUtilities::saveTasksToBackend(
            TaskManager::WORLD_ID_MAIN,
            TasksGeneralUtilities::getCompletedTasks(*world, snapshot.completedTasks, random));
    }
    PlayerEnergyInfo energy;
    energy.energy = snapshot.energy;
    // createSnapshot stores the energy amount without its timer, so the next-energy time is set to
    // now.
    energy.nextEnergyTime = BackendTime::createFromBackendTime(now);
    std::vector<PendingActionPtr> actions{
        std::make_shared<TutorialStatusSaveAction>(snapshot.tutorialStatuses),
        std::make_shared<EnergyStatusSaveAction>(energy),
        std::make_shared<ExperienceSaveAction>(PlayerExperience(snapshot.level, snapshot.experience)),
    };
    for (const PlayerBoardTasks& boardTasks : snapshot.boardTasks)
        actions.push_back(std::make_shared<BoardTasksSavePendingAction>(boardTasks));
    for (const PlayerExperienceLock& lock : snapshot.experienceLocks)
        actions.push_back(std::make_shared<ExperienceLockSaveAction>(lock));
    ApiPendingActions::Instance().addActions(actions);

    // Brings the balance to zero, then adds the saved amount: from 250 with 100 saved, it
    // subtracts 250 and adds 100. A balance of zero skips the subtraction.
    CoinsManager& coins = CoinsManager::Instance();
    if (coins.coinsQuantity() > 0)
        coins.subtractCoins("snapshot", coins.coinsQuantity(), RefererCategory::Unknown, std::nullopt);
    coins.addCoins(snapshot.coins, RefererCategory::Unknown, std::nullopt, "snapshot",
                   PendingActionMode::SaveImmediately);
}

// Runs as a routine on EachSecond, so the loading task that starts it can finish while this waits.
engine::Routine MergeSnapshotsUtilities::reloadGameLater() {
    co_await engine::WaitSeconds{kSecondReloadDelaySeconds};
    LoadGame::reloadGame();
}

void MergeSnapshotsUtilities::resetForTests() {
    state() = SnapshotsState{};
}

}  // namespace bw
