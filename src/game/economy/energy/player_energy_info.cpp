/*
 * Converts the energy state to and from JSON and compares two states field by field. toJSON writes
 * the same ten keys that fromJSON reads, so a state survives the round trip, and a key renamed on
 * one side only would lose its value. BackendTime fields pass through BackendTimeExtensions, while
 * counts and the two 64-bit fields are stored as plain numbers.
 */
#include "game/economy/energy/player_energy_info.h"

#include "core/time/backend_time_extensions.h"

namespace bw {

void PlayerEnergyInfo::fromJSON(const JSONObject& obj) {
    energy = obj.getInt("energy");
    nextEnergyTime = BackendTimeExtensions::getTime(obj, "nextEnergyTime");
    energyRefillStep = obj.getInt("energyRefillStep");
    energyVideoRefillStep = obj.getInt("energyVideoRefillStep");
    lastRefillTime = BackendTimeExtensions::getTime(obj, "lastRefillTime");
    lastEnergyForVideoTime = BackendTimeExtensions::getTime(obj, "nextEnergyForVideoTime");
    unlimitedEnergyStart = BackendTimeExtensions::getTime(obj, "unlimitedEnergyStart");
    unlimitedEnergyDuration = obj.getLong("unlimitedEnergyDuration");
    boughtEnergy = obj.getInt("boughtEnergy");
    // Held as a plain 64-bit number, not a BackendTime, so it skips the time conversion here and
    // in toJSON.
    boughtEnergyTime = obj.getLong("boughtEnergyTime");
}

JSONObject PlayerEnergyInfo::toJSON() const {
    JSONObject obj;
    obj.set("energy", energy);
    BackendTimeExtensions::set(obj, "nextEnergyTime", nextEnergyTime);
    obj.set("energyRefillStep", energyRefillStep);
    obj.set("energyVideoRefillStep", energyVideoRefillStep);
    BackendTimeExtensions::set(obj, "lastRefillTime", lastRefillTime);
    // The key has to match the one in fromJSON, not the field's name.
    BackendTimeExtensions::set(obj, "nextEnergyForVideoTime", lastEnergyForVideoTime);
    BackendTimeExtensions::set(obj, "unlimitedEnergyStart", unlimitedEnergyStart);
    obj.set("unlimitedEnergyDuration", unlimitedEnergyDuration);
    obj.set("boughtEnergy", boughtEnergy);
    obj.set("boughtEnergyTime", boughtEnergyTime);
    return obj;
}

bool PlayerEnergyInfo::operator==(const PlayerEnergyInfo& other) const {
    // A field added to the class belongs here too; left out, two states differing only in it would
    // compare equal.
    return energy == other.energy && nextEnergyTime == other.nextEnergyTime &&
           energyRefillStep == other.energyRefillStep && energyVideoRefillStep == other.energyVideoRefillStep &&
           lastRefillTime == other.lastRefillTime && lastEnergyForVideoTime == other.lastEnergyForVideoTime &&
           unlimitedEnergyStart == other.unlimitedEnergyStart &&
           unlimitedEnergyDuration == other.unlimitedEnergyDuration && boughtEnergy == other.boughtEnergy &&
           boughtEnergyTime == other.boughtEnergyTime;
}

}  // namespace bw
