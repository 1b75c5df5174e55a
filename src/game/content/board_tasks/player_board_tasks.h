#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "platform/crypto/guid.h"

namespace bw {

class MergePlayer;

// The progress of one started, unfinished chain. JSON {"chainId", "completedTasks"}; missing gives 0.
class PlayerChainState : public JSONSupport {
public:
    PlayerChainState() = default;
    PlayerChainState(std::int32_t chainId, std::int32_t completedTasks)
        : chainId(chainId), completedTasks(completedTasks) {}

    std::int32_t chainId = 0;
    // Also the index of the chain's current task.
    std::int32_t completedTasks = 0;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
    bool operator==(const PlayerChainState& other) const {
        return chainId == other.chainId && completedTasks == other.completedTasks;
    }
};

// The player's progress in one board task package; the merge part of the record lists them under
// "boardTasks", at most one per package. JSON {"tasksId", "completedChains", "chainStates", "revision"}, all
// four always written; missing lists read as empty, a missing or malformed revision as the all-zero GUID.
class PlayerBoardTasks : public JSONSupport {
public:
    PlayerBoardTasks() = default;
    // Empty lists and a new revision.
    explicit PlayerBoardTasks(std::string tasksId);

    std::string tasksId;
    // Finished chains, in the order they were added.
    std::vector<std::int32_t> completedChains;
    std::vector<PlayerChainState> chainStates;
    crypto::Guid revision;

    // The first state of the chain; a missing one is appended with 0 completed tasks.
    PlayerChainState& getChainState(std::int32_t chainId);
    bool isChainCompleted(std::int32_t chainId) const;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
    bool operator==(const PlayerBoardTasks& other) const {
        return tasksId == other.tasksId && completedChains == other.completedChains &&
               chainStates == other.chainStates && revision == other.revision;
    }

    // A copy of the record's entry of the package, or none.
    static std::optional<PlayerBoardTasks> readFromRecord(const MergePlayer& mergePlayer, std::string_view tasksId);
    // Puts the progress in place of the record's entry of the same package, or at the end.
    static void writeToRecord(MergePlayer& mergePlayer, const PlayerBoardTasks& boardTasks);
};

}  // namespace bw
