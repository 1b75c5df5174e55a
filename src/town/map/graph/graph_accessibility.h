#pragma once

#include "core/json/json_object.h"
#include "core/json/json_support.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace bw {

struct GraphPoint;

// Per edge of the walking graph, the click-action ids of the map objects that a character on it may use.
class GraphAccessibility : public JSONSupport {
public:
    // Entries that are not arrays of at least two elements, and empty lists, are skipped.
    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;

    // The list of the edge between the two vertex ids (in either order), or none.
    const std::vector<int>* getPointsBetweenVertecies(int a, int b) const;
    void setPointsBetweenVertecies(int a, int b, std::vector<int> ids);

    // min * 100000 + max in 32-bit arithmetic (wrapping from id 21475 up).
    static std::int32_t getVertexPairHash(int a, int b);
    static std::int32_t getGraphPointHash(const GraphPoint& point);

    // Hash and list, in table order.
    const std::vector<std::pair<std::int32_t, std::vector<int>>>& points() const { return points_; }

private:
    void set(std::int32_t hash, std::vector<int> ids);

    std::vector<std::pair<std::int32_t, std::vector<int>>> points_;
    std::unordered_map<std::int32_t, std::size_t> index_;
};

}  // namespace bw
