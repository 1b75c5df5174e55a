#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/async/task.h"
#include "platform/engine/routine.h"
#include "tools/devmenu/snapshot_storage.h"

namespace bw {

class IMergeTableController;
class WorldTaskController;

// The snapshots of this device, kept as the JSON array of their records in the raw preferences, and the
// restore of one into the current account.
struct MergeSnapshotsUtilities {
    static constexpr const char* kKey = "bellwick.merge.snapshots";
    static constexpr const char* kOldKey = "merge.snapshots";
    // A code longer than this is refused on import.
    static constexpr std::size_t kMaxCodeLength = 1024 * 1024;
    static constexpr double kSecondReloadDelaySeconds = 0.2;

    // The storage key: the old one after switchToOldKey, until the process ends.
    static std::string KEY();
    // The cached list, read on first use (missing or unreadable text: empty), sorted by version, then name.
    static std::vector<SnapshotStorage>& getSnapshots();
    // The current progress under the name; not stored.
    static SnapshotStorage createSnapshot(const std::string& name);
    static std::vector<SnapshotStorage>& addSnapshot(SnapshotStorage snapshot);
    // Adds the code's record when it is a JSON object with a name, a version and a board, and not too long.
    static std::vector<SnapshotStorage>& importSnapshot(const std::string& code);
    // Removes every record of the same name and version.
    static std::vector<SnapshotStorage>& deleteSnapshot(const SnapshotStorage& snapshot);
    // The game server's reset (skipped without a device id), the local one, a reload that applies the
    // snapshot, and a second reload 200 ms later.
    static async::Task<> applySnapshot(SnapshotStorage snapshot);
    static void switchToOldKey();

    static void sortSnapshots(std::vector<SnapshotStorage>& snapshots);
    // Writes the list under KEY and saves the preferences at once.
    static void flush();
    // Queues the snapshot's state: the board (its timers moved on by the time since the snapshot), the map
    // tasks' approvals, the tutorials, energy, experience, board tasks and locks, and the coins.
    static void applySnapshotData(const SnapshotStorage& snapshot);
    static engine::Routine reloadGameLater();
    // Drops the cache and the old-key switch (tests).
    static void resetForTests();
};

}  // namespace bw
