/*
 * Assigns sales to a fixed row of places, where the index in holders_ is the place and an empty
 * optional is a free one. The number of places never changes after construction.
 */
#include "town/map/town_scene/sale_icon_places.h"

#include <algorithm>

namespace bw {

std::vector<SaleIconPlaces::Placed> SaleIconPlaces::update(const std::vector<std::string>& activeSaleIds) {
    // Freeing comes first so that a new sale can take a place given up in the same call: with
    // holders A, B and active sales B, C, A leaves and C is placed at 0.
    for (auto& holder : holders_) {
        if (holder && std::find(activeSaleIds.begin(), activeSaleIds.end(), *holder) == activeSaleIds.end()) {
            holder.reset();
        }
    }
    std::vector<Placed> placed;
    for (const std::string& id : activeSaleIds) {
        // This also skips an id listed twice, since its first occurrence has just taken a place.
        if (placeOf(id)) continue;
        const auto free = std::find_if(holders_.begin(), holders_.end(), [](const auto& holder) { return !holder; });
        if (free == holders_.end()) continue;
        *free = id;
        placed.push_back({id, static_cast<std::size_t>(free - holders_.begin())});
    }
    return placed;
}

std::optional<std::size_t> SaleIconPlaces::release(const std::string& saleId) {
    const auto place = placeOf(saleId);
    if (place) holders_[*place].reset();
    return place;
}

std::optional<std::size_t> SaleIconPlaces::placeOf(const std::string& saleId) const {
    // The id is wrapped in an optional for the comparison, so a free place never matches.
    const auto found = std::find(holders_.begin(), holders_.end(), std::optional<std::string>(saleId));
    if (found == holders_.end()) return std::nullopt;
    return static_cast<std::size_t>(found - holders_.begin());
}

}  // namespace bw
