/*
 * Carries a group's lock entry through the pending queue: getActionParams writes it, fromParams
 * rebuilds the action from the same key, and updatePlayer applies it to the merge record.
 */
#include "game/economy/levels/experience_lock_save_action.h"

#include <algorithm>

#include "core/json/json_extensions.h"
#include "record/player/merge_player.h"

namespace bw {

std::shared_ptr<ExperienceLockSaveAction> ExperienceLockSaveAction::fromParams(const JSONObject& params) {
    return std::make_shared<ExperienceLockSaveAction>(
        JsonExtensions::readKey<PlayerExperienceLock>(params, "experienceLock"));
}

JSONObject ExperienceLockSaveAction::getActionParams() const {
    JSONObject params;
    params.set("experienceLock", experienceLock.toJSON());
    return params;
}

void ExperienceLockSaveAction::updatePlayer(MergePlayer& mergePlayer) {
    auto& entries = mergePlayer.experienceLocks;
    // The entry is saved whole, so its unlocked list must already include the earlier unlocks; ids
    // left out would be lost.
    const RawJsonRecord saved(experienceLock.toJSON());
    const auto same = std::find_if(entries.begin(), entries.end(), [&](const RawJsonRecord& entry) {
        return entry.json().getString("groupId").value_or("") == experienceLock.groupId;
    });
    if (same != entries.end())
        *same = saved;
    else
        entries.push_back(saved);
}

}  // namespace bw
