#pragma once

#include "core/json/json_object.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bw {

// A table with text keys that keeps the order in which its keys first came; setting a known key replaces
// its value in place. In the map file it travels as an array of [key, value] pairs.
template <class V>
class PairList {
public:
    using Entry = std::pair<std::string, V>;

    void set(std::string key, V value) {
        for (Entry& entry : entries_) {
            if (entry.first == key) {
                entry.second = std::move(value);
                return;
            }
        }
        entries_.emplace_back(std::move(key), std::move(value));
    }
    const V* find(std::string_view key) const {
        for (const Entry& entry : entries_) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    const std::vector<Entry>& entries() const { return entries_; }

    friend bool operator==(const PairList&, const PairList&) = default;

private:
    std::vector<Entry> entries_;
};

// Reading skips an element with fewer than two items (or one that is not an array); values through `read`.
template <class V, class Read>
PairList<V> readPairList(const JSONArray& array, Read read) {
    PairList<V> list;
    for (int i = 0; i < array.Count(); ++i) {
        const std::optional<JSONArray> pair = array.getArray(i);
        if (!pair || pair->Count() < 2) continue;
        list.set(pair->getString(0), read(*pair));
    }
    return list;
}

template <class V>
JSONArray writePairList(const PairList<V>& list) {
    JSONArray array;
    for (const auto& [key, value] : list.entries()) {
        json::NodePtr pair = json::Node::makeArray();
        pair->asArray()->push_back(json::toNode(std::string_view(key)));
        pair->asArray()->push_back(json::toNode(value));
        array.root()->asArray()->push_back(std::move(pair));
    }
    return array;
}

}  // namespace bw
