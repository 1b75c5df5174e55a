/*
 * Turns the set of finished tutorial ids into JSON and back, and writes it to the merge player.
 * The save action builds its request parameters and the player's record from the same held set, so
 * both carry the same ids.
 */
#include "board_scene/tutorials/all_tutorial_statuses.h"

#include <vector>

#include "core/json/json_array.h"

namespace bw {

void AllTutorialStatuses::fromJSON(const JSONObject& obj) {
    const std::vector<std::string> ids = JSONArray::readString(obj.getArray("finishedTutorials"));
    // Replaces the old set instead of adding to it; an id listed twice is kept once.
    finishedTutorials = std::set<std::string>(ids.begin(), ids.end());
}

JSONObject AllTutorialStatuses::toJSON() const {
    JSONObject obj;
    obj.set("finishedTutorials",
            JSONArray::toArray(std::vector<std::string>(finishedTutorials.begin(), finishedTutorials.end())));
    return obj;
}

AllTutorialStatuses AllTutorialStatuses::of(const MergePlayer& player) {
    AllTutorialStatuses statuses;
    if (player.tutorialStatuses) statuses.fromJSON(player.tutorialStatuses->json());
    return statuses;
}

JSONObject TutorialStatusSaveAction::getActionParams() const {
    JSONObject params;
    params.set("tutorialStatuses", statuses_.toJSON());
    return params;
}

void TutorialStatusSaveAction::updatePlayer(MergePlayer& mergePlayer) {
    mergePlayer.tutorialStatuses = std::make_shared<RawJsonRecord>(statuses_.toJSON());
}

}  // namespace bw
