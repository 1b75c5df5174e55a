/*
 * Serialises one PlayerExperience twice in the same JSON form: as the action's parameters and, on
 * replay, as a newly built record part.
 */
#include "game/economy/levels/experience_save_action.h"

#include "game/economy/common/record_parts.h"
#include "record/player/merge_player.h"

namespace bw {

JSONObject ExperienceSaveAction::getActionParams() const {
    JSONObject params;
    params.set("experienceInfo", experienceInfo.toJSON());
    return params;
}

void ExperienceSaveAction::updatePlayer(MergePlayer& mergePlayer) {
    mergePlayer.experienceInfo = newRecordPart(experienceInfo.toJSON());
}

}  // namespace bw
