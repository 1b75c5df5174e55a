/*
 * Reads the energy state out of the merge part and applies the two energy actions to it. Each
 * action travels as JSON, so getActionParams and fromParams must agree on their keys. A replay
 * reads the current state, changes a copy and installs a whole new record part.
 */
#include "game/economy/energy/energy_actions.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "game/economy/common/record_parts.h"
#include "game/economy/common/whole_numbers.h"
#include "platform/engine/log.h"
#include "record/player/merge_player.h"

namespace bw {

PlayerEnergyInfo readEnergyInfo(const MergePlayer& mergePlayer) {
    try {
        return readRecordPart<PlayerEnergyInfo>(mergePlayer.energyInfo);
    } catch (const std::exception& failure) {
        engine::Log::error(
            fmt::format("[Energy] the stored energy state does not read ({}); a fresh one is used", failure.what()));
        // The failure stays here, so replays and screens go on; the next replay writes a complete
        // state over the unreadable one.
        return {};
    }
}

std::shared_ptr<EnergyStatusSaveAction> EnergyStatusSaveAction::fromParams(const JSONObject& params) {
    return std::make_shared<EnergyStatusSaveAction>(
        JSONObject::read<PlayerEnergyInfo>(params.getObject("energyInfo").value_or(JSONObject())));
}

JSONObject EnergyStatusSaveAction::getActionParams() const {
    JSONObject params;
    params.set("energyInfo", energyInfo.toJSON());
    return params;
}

void EnergyStatusSaveAction::updatePlayer(MergePlayer& mergePlayer) {
    const PlayerEnergyInfo current = readEnergyInfo(mergePlayer);
    PlayerEnergyInfo installed = energyInfo;
    // The saved copy may be older than the record. If it was taken with 0 bought energy and a gift
    // of 50 has arrived since, installing it whole would wipe out the 50.
    installed.boughtEnergy = current.boughtEnergy;
    installed.boughtEnergyTime = current.boughtEnergyTime;
    mergePlayer.energyInfo = newRecordPart(installed.toJSON());
}

std::shared_ptr<EnergyUseBoughtEnergyAction> EnergyUseBoughtEnergyAction::fromParams(const JSONObject& params) {
    return std::make_shared<EnergyUseBoughtEnergyAction>(params.getInt("useEnergy"),
                                                         params.getLong("useUnlimitedTime"));
}

JSONObject EnergyUseBoughtEnergyAction::getActionParams() const {
    JSONObject params;
    params.set("useEnergy", useEnergy);
    params.set("useUnlimitedTime", useUnlimitedTime);
    return params;
}

void EnergyUseBoughtEnergyAction::updatePlayer(MergePlayer& mergePlayer) {
    PlayerEnergyInfo info = readEnergyInfo(mergePlayer);
    // The inner max keeps a negative amount from adding energy. Using 50 of a stored 30 leaves 0.
    info.boughtEnergy = flooredDifference(info.boughtEnergy, std::max(0, useEnergy));
    info.boughtEnergyTime =
        std::max<std::int64_t>(0, info.boughtEnergyTime - std::max<std::int64_t>(0, useUnlimitedTime));
    mergePlayer.energyInfo = newRecordPart(info.toJSON());
}

}  // namespace bw
