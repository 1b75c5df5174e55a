/*
 * Keeps lists of ids per graph edge in a vector, with a hash map from edge hash to vector place.
 * Reading, lookup and storing all go through the same hash, and set is the one place that adds to
 * both containers, which keeps them in step.
 */
#include "town/map/graph/graph_accessibility.h"

#include "town/map/graph/graph_point.h"

#include <algorithm>

namespace bw {

std::int32_t GraphAccessibility::getVertexPairHash(int a, int b) {
    // Ordering the ids makes both directions of an edge equal: (7, 3) and (3, 7) give 300007.
    // Unsigned arithmetic makes overflow wrap instead of being undefined.
    const auto low = static_cast<std::uint32_t>(std::min(a, b));
    const auto high = static_cast<std::uint32_t>(std::max(a, b));
    return static_cast<std::int32_t>(low * 100000u + high);
}

// Both vertices of the point must be set.
std::int32_t GraphAccessibility::getGraphPointHash(const GraphPoint& point) {
    return getVertexPairHash(point.a->ID, point.b->ID);
}

void GraphAccessibility::fromJSON(const JSONObject& obj) {
    points_.clear();
    index_.clear();
    const std::optional<JSONArray> list = obj.getArray("points");
    if (!list) return;
    for (int i = 0; i < list->Count(); ++i) {
        const std::optional<JSONArray> entry = list->getArray(i);
        if (!entry || entry->Count() < 2) continue;
        std::vector<int> ids = JSONArray::readInt(entry->getArray(1));
        if (ids.empty()) continue;
        set(entry->getInt(0), std::move(ids));
    }
}

JSONObject GraphAccessibility::toJSON() const {
    JSONArray list;
    for (const auto& [hash, ids] : points_) {
        json::NodePtr entry = json::Node::makeArray();
        entry->asArray()->push_back(json::toNode(hash));
        entry->asArray()->push_back(JSONArray::toArray(ids).root());
        list.root()->asArray()->push_back(std::move(entry));
    }
    JSONObject obj;
    obj.set("points", list);
    return obj;
}

// The pointer goes into the table, so adding an edge or reading JSON may invalidate it.
const std::vector<int>* GraphAccessibility::getPointsBetweenVertecies(int a, int b) const {
    const auto found = index_.find(getVertexPairHash(a, b));
    return found == index_.end() ? nullptr : &points_[found->second].second;
}

void GraphAccessibility::setPointsBetweenVertecies(int a, int b, std::vector<int> ids) {
    set(getVertexPairHash(a, b), std::move(ids));
}

void GraphAccessibility::set(std::int32_t hash, std::vector<int> ids) {
    // The size before the append is the place the new entry will take; a known hash keeps its
    // place and only its list changes.
    const auto [found, added] = index_.try_emplace(hash, points_.size());
    if (added) {
        points_.emplace_back(hash, std::move(ids));
    } else {
        points_[found->second].second = std::move(ids);
    }
}

}  // namespace bw
