/*
 * Checks whether a task can be finished with given board locations and pairs its icons with them.
 * The functions keep no state between calls and compare items by serialized id, never by pointer.
 */
#include "board_scene/scene/board_task_finish.h"

#include <map>

namespace bw {

std::vector<MergeItemQuantity> normalizeQuantities(const std::vector<MergeItemQuantity>& items) {
    std::map<std::string, std::int32_t, std::less<>> totals;
    std::vector<MergeItemQuantity> result;
    result.reserve(items.size());
    for (const MergeItemQuantity& entry : items) {
        // A new id starts at 0. Entries A x2, B x1, A x3 give 2, 1, 5, with order and length kept,
        // so an index into the result also fits the input.
        std::int32_t& total = totals[entry.mergeItemSerializationId];
        total += entry.amount;
        result.emplace_back(entry.mergeItemSerializationId, total);
    }
    return result;
}

bool locationsCoverTask(const std::vector<MergeItemLocation>& found, const std::vector<MergeItemQuantity>& required,
                        const MergeTable& runningBoard) {
    std::map<std::string, std::int32_t, std::less<>> missing;
    for (const MergeItemQuantity& entry : required) {
        // Repeated ids are added up, and entries of zero or less ask for no location.
        if (entry.amount > 0) missing[entry.mergeItemSerializationId] += entry.amount;
    }
    for (const MergeItemLocation& location : found) {
        if (!location.item) return false;
        const std::string id = location.item->serializeId();
        const auto wanted = missing.find(id);
        // Rejects an item the task does not want and also a surplus one: with A x2 required, the
        // third A finds its count at 0.
        if (wanted == missing.end() || wanted->second == 0) return false;
        --wanted->second;
        // The board may have changed since the locations were collected, so the cell must still
        // hold an item with the same id.
        const MergeCell* cell = runningBoard.getCell(location.coordinates);
        if (!cell || !cell->content || !cell->content->item || cell->content->item->serializeId() != id) return false;
    }
    // Any count left over means too few locations. With nothing required and nothing found the
    // result is true.
    for (const auto& [id, count] : missing) {
        if (count != 0) return false;
    }
    return true;
}

// Matches greedily and gives one entry per location. For locations A, A, B and icons B, A the
// result is 1, none, 0.
std::vector<std::optional<std::size_t>> matchIconsToLocations(const std::vector<MergeItemLocation>& locations,
                                                              const std::vector<std::string>& iconItemIds) {
    std::vector<bool> taken(iconItemIds.size(), false);
    std::vector<std::optional<std::size_t>> result;
    result.reserve(locations.size());
    for (const MergeItemLocation& location : locations) {
        std::optional<std::size_t> match;
        const std::string id = location.item ? location.item->serializeId() : std::string();
        // A location without an item skips the search, so its placeholder id is never compared
        // with the icons.
        for (std::size_t index = 0; index < iconItemIds.size() && location.item; ++index) {
            if (!taken[index] && iconItemIds[index] == id) {
                taken[index] = true;
                match = index;
                break;
            }
        }
        result.push_back(match);
    }
    return result;
}

}  // namespace bw
