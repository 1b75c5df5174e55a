/*
 * Converts a player's board task progress to and from JSON, and finds or replaces its entry in the
 * merge part of the record. Entries are matched by their tasksId text alone, in reading and
 * writing alike. readFromRecord hands out a copy, so a change to it reaches the record when
 * writeToRecord stores it.
 */
#include "game/content/board_tasks/player_board_tasks.h"

#include <algorithm>

#include "core/json/json_conversion.h"
#include "core/json/json_extensions.h"
#include "platform/engine/log.h"
#include "record/player/merge_player.h"

namespace bw {

namespace {

// A value that is not text reads as none.
std::optional<std::string> textOf(const JSONObject& obj, std::string_view key) {
    // The conversion error is caught here, so one badly typed field does not stop a search through
    // the other entries.
    try {
        return obj.getString(key);
    } catch (const JsonConversionError&) {
        engine::Log::warning("[PlayerBoardTasks] \"" + std::string(key) + "\" is not text");
        return std::nullopt;
    }
}

}  // namespace

void PlayerChainState::fromJSON(const JSONObject& obj) {
    chainId = obj.getInt("chainId");
    completedTasks = obj.getInt("completedTasks");
}

JSONObject PlayerChainState::toJSON() const {
    JSONObject obj;
    obj.set("chainId", chainId);
    obj.set("completedTasks", completedTasks);
    return obj;
}

PlayerBoardTasks::PlayerBoardTasks(std::string tasksId)
    : tasksId(std::move(tasksId)), revision(crypto::Guid::newGuid()) {}

PlayerChainState& PlayerBoardTasks::getChainState(std::int32_t chainId) {
    const auto found = std::find_if(chainStates.begin(), chainStates.end(),
                                    [chainId](const PlayerChainState& state) { return state.chainId == chainId; });
    if (found != chainStates.end()) return *found;
    // The append can move the vector's elements, so a reference from an earlier call must not be
    // used after it.
    return chainStates.emplace_back(chainId, 0);
}

bool PlayerBoardTasks::isChainCompleted(std::int32_t chainId) const {
    return std::find(completedChains.begin(), completedChains.end(), chainId) != completedChains.end();
}

void PlayerBoardTasks::fromJSON(const JSONObject& obj) {
    tasksId = textOf(obj, "tasksId").value_or("");
    completedChains = JsonExtensions::readArrayInt(obj, "completedChains");
    chainStates = JsonExtensions::readArray<PlayerChainState>(obj, "chainStates");
    revision = JsonExtensions::stringToGuid(textOf(obj, "revision"));
}

JSONObject PlayerBoardTasks::toJSON() const {
    JSONObject obj;
    obj.set("tasksId", tasksId);
    JsonExtensions::set(obj, "completedChains", completedChains);
    obj.set("chainStates", chainStates);
    JsonExtensions::set(obj, "revision", revision);
    return obj;
}

std::optional<PlayerBoardTasks> PlayerBoardTasks::readFromRecord(const MergePlayer& mergePlayer,
                                                                 std::string_view tasksId) {
    for (const RawJsonRecord& entry : mergePlayer.boardTasks) {
        // An entry whose tasksId cannot be read gives none, which equals no id, so the loop passes
        // over it.
        if (textOf(entry.json(), "tasksId") == tasksId) return JSONObject::read<PlayerBoardTasks>(entry.json());
    }
    return std::nullopt;
}

void PlayerBoardTasks::writeToRecord(MergePlayer& mergePlayer, const PlayerBoardTasks& boardTasks) {
    auto& entries = mergePlayer.boardTasks;
    RawJsonRecord saved(boardTasks.toJSON());
    // Finds the first entry with the id, the same one readFromRecord would return.
    const auto same = std::find_if(entries.begin(), entries.end(), [&](const RawJsonRecord& entry) {
        return textOf(entry.json(), "tasksId") == boardTasks.tasksId;
    });
    // The whole entry is replaced and keeps its place in the list; fields that toJSON does not
    // write are dropped with the old entry.
    if (same != entries.end())
        *same = std::move(saved);
    else
        entries.push_back(std::move(saved));
}

}  // namespace bw
