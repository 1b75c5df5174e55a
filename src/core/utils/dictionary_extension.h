#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace bw::DictionaryExtension {

// True when both maps, each walked in ascending key order, give equal key-value pairs one by one.
template <typename Map>
bool IsDictionaryEqualTo(const Map& a, const Map& b) {
    if (a.size() != b.size()) return false;
    using Entry = const typename Map::value_type*;
    auto sortedByKey = [](const Map& map) {
        std::vector<Entry> entries;
        entries.reserve(map.size());
        for (const auto& entry : map) entries.push_back(&entry);
        std::sort(entries.begin(), entries.end(),
                  [](Entry l, Entry r) { return std::less<typename Map::key_type>{}(l->first, r->first); });
        return entries;
    };
    const auto left = sortedByKey(a);
    const auto right = sortedByKey(b);
    return std::equal(left.begin(), left.end(), right.begin(),
                      [](Entry l, Entry r) { return l->first == r->first && l->second == r->second; });
}

}  // namespace bw::DictionaryExtension
