#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace bw {

// A map from text keys that enumerates in registration order. Setting a known key replaces its value in
// place; entries are never removed.
template <class V>
class RegistrationOrderedMap {
public:
    using Entry = std::pair<std::string, V>;

    void set(const std::string& key, V value) {
        const auto [position, inserted] = index_.try_emplace(key, entries_.size());
        if (inserted) {
            entries_.emplace_back(key, std::move(value));
        } else {
            entries_[position->second].second = std::move(value);
        }
    }

    // nullptr for an unknown key.
    const V* find(std::string_view key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }

    std::size_t size() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    // Hashes text keys of any kind, so that a lookup by a view makes no string.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> index_;
};

}  // namespace bw
