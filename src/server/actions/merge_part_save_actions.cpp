/*
 * Builds the request parameters and replays saves onto a merge record for the kinds whose
 * behaviour differs from a plain part swap. An energy save merges two values of the record into
 * its own part, while a board save touches just the board with its table id. That id also decides
 * which queued save a newer one replaces, so saves of different boards stay queued side by side.
 */
#include "server/actions/merge_part_save_actions.h"

#include <algorithm>

namespace bw {

void EnergyStatusSaveAction::updatePlayer(MergePlayer& mergePlayer) {
    // Read before the assignment below, which may release the record's old energy object.
    const JSONObject current = mergePlayer.energyInfo ? mergePlayer.energyInfo->json() : JSONObject();
    const std::int64_t boughtEnergy = current.getLong("boughtEnergy");
    const std::int64_t boughtEnergyTime = current.getLong("boughtEnergyTime");
    mergePlayer.energyInfo = part;
    if (!part) return;
    // The part is now shared by the action and the record, so both carry the kept values.
    part->json().set("boughtEnergy", boughtEnergy);
    part->json().set("boughtEnergyTime", boughtEnergyTime);
}

JSONObject MergeTableKnownItemsSave::getActionParams() const {
    JSONObject params;
    params.set("knownItems", JSONArray::toArray(knownItems));
    return params;
}

bool MergeTableSaveTableAction::shouldReplace(const PendingAction& oldAction) const {
    // The cast gives null for an action of another kind, which is then not replaced.
    const auto* older = dynamic_cast<const MergeTableSaveTableAction*>(&oldAction);
    return older && older->mergeTable.tableId == mergeTable.tableId;
}

JSONObject MergeTableSaveTableAction::getActionParams() const {
    JSONObject params;
    params.set("mergeTable", mergeTable.toJSON());
    return params;
}

void MergeTableSaveTableAction::updatePlayer(MergePlayer& mergePlayer) {
    auto& tables = mergePlayer.mergeTables;
    const auto same = std::find_if(tables.begin(), tables.end(),
                                   [&](const PlayerMergeTable& table) { return table.tableId == mergeTable.tableId; });
    if (same != tables.end()) *same = mergeTable;
    else tables.push_back(mergeTable);
}

}  // namespace bw
