/*
 * Converts progressive price entries to and from JSON and keeps a player's list of them. Entries
 * are matched by progressiveId alone; step and time play no part in it.
 */
#include "game/economy/wallet/progressive_prices.h"

#include <algorithm>

#include "core/time/backend_time_extensions.h"

namespace bw {

void ProgressivePrices::fromJSON(const JSONObject& obj) {
    currentStep = obj.getInt("currentStep");
    lastUsageTime = BackendTimeExtensions::getTime(obj, "lastUsageTime");
    progressiveId = obj.getString("progressiveId").value_or("");
}

JSONObject ProgressivePrices::toJSON() const {
    JSONObject obj;
    obj.set("currentStep", currentStep);
    BackendTimeExtensions::set(obj, "lastUsageTime", lastUsageTime);
    obj.set("progressiveId", progressiveId);
    return obj;
}

// Returns a copy, so a change to it reaches the list only when it is passed to createNewOrUpdate.
std::optional<ProgressivePrices> PlayerProgressivePrices::getProgressivePrice(std::string_view progressiveId) const {
    const auto found =
        std::find_if(progressivePrices.begin(), progressivePrices.end(),
                     [&](const ProgressivePrices& entry) { return entry.progressiveId == progressiveId; });
    if (found == progressivePrices.end()) return std::nullopt;
    return *found;
}

void PlayerProgressivePrices::createNewOrUpdate(const ProgressivePrices& entry) {
    bool replaced = false;
    // The loop goes on after a match because a list that was read may hold an id twice, and a
    // stale second entry would otherwise remain.
    for (ProgressivePrices& stored : progressivePrices) {
        if (stored.progressiveId != entry.progressiveId) continue;
        stored = entry;
        replaced = true;
    }
    if (!replaced) progressivePrices.push_back(entry);
}

void PlayerProgressivePrices::fromJSON(const JSONObject& obj) {
    // Replaces the whole list and takes the entries as they come, repeated ids included.
    progressivePrices = JSONArray::read<ProgressivePrices>(obj.getArray("progressivePrices"));
}

JSONObject PlayerProgressivePrices::toJSON() const {
    JSONObject obj;
    obj.set("progressivePrices", progressivePrices);
    return obj;
}

}  // namespace bw
