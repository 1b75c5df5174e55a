/*
 * Reads a gift from JSON and writes it back, with most parts left out of the output when they hold
 * nothing.
 */
#include "game/economy/wallet/bonus_gift.h"

#include "core/json/json_extensions.h"

namespace bw {

void BonusGift::fromJSON(const JSONObject& obj) {
    crystals = obj.getInt("crystals");
    balances = JsonExtensions::readKey<PlayerBalances>(obj, "balances");
    tasksDecors = JsonExtensions::readArray<DecorId>(obj, "tasksDecors");
    mergeItems = JsonExtensions::readArray<MergeItemBenefit>(obj, "mergeItems");
    energy = obj.getInt("energy");
    unlimitedEnergy = obj.getLong("unlimitedEnergy");
    category = obj.getString("category");
}

JSONObject BonusGift::toJSON() const {
    JSONObject obj;
    // The balances decide for themselves whether there is anything to write.
    if (balances.producesObject()) obj.set("balances", balances.toJSON());
    // Amounts of zero or below leave no key, so only a positive grant is sent on.
    if (crystals > 0) obj.set("crystals", crystals);
    if (!tasksDecors.empty()) obj.set("tasksDecors", tasksDecors);
    if (!mergeItems.empty()) obj.set("mergeItems", mergeItems);
    if (energy > 0) obj.set("energy", energy);
    if (unlimitedEnergy > 0) obj.set("unlimitedEnergy", unlimitedEnergy);
    // Set without a test, unlike the parts above, even when the gift has no category.
    obj.set("category", category);
    return obj;
}

}  // namespace bw
