#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board_scene/tutorials/all_tutorial_statuses.h"
#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "game/content/board_tasks/player_board_tasks.h"
#include "game/economy/levels/player_experience_lock.h"

namespace bw {

// A saved state of the player's progress on this device: the main board, the completed map tasks, tutorials,
// energy, experience, coins, board tasks and level locks. JSON {"name", "gameVersion", "table",
// "completedTasks", "tutorialStatuses", "energy", "coins", "snapshotTime", "level", "experience", "boardTasks",
// "experienceLocks"}; a missing key reads as none, 0 or empty.
class SnapshotStorage : public JSONSupport {
public:
    std::optional<std::string> name;
    std::optional<std::string> gameVersion;
    // The main board as stored; none without a board.
    std::optional<JSONObject> table;
    // Editor ids of the main world's completed map tasks.
    std::vector<std::int32_t> completedTasks;
    AllTutorialStatuses tutorialStatuses;
    std::int32_t energy = 0;
    std::int32_t coins = 0;
    // Game-server milliseconds; 0 for no time.
    std::int64_t snapshotTime = 0;
    std::int32_t level = 0;
    std::int32_t experience = 0;
    std::vector<PlayerBoardTasks> boardTasks;
    std::vector<PlayerExperienceLock> experienceLocks;

    // "(" + gameVersion + ") " + name.
    std::string displayName() const;
    // An import needs a version, a name and a board.
    bool isComplete() const { return gameVersion && name && table; }

    JSONObject toJSON() const override;
    void fromJSON(const JSONObject& obj) override;
};

}  // namespace bw
