#pragma once

#include <algorithm>
#include <ranges>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

namespace bw::LinqExtensions {

// Replaces the first element the predicate holds for; appends the item when there is none.
template <typename T, typename Predicate>
void AddOrReplace(std::vector<T>& list, T item, Predicate predicate) {
    auto found = std::find_if(list.begin(), list.end(), predicate);
    if (found != list.end()) {
        *found = std::move(item);
    } else {
        list.push_back(std::move(item));
    }
}

template <std::ranges::input_range R, typename Action>
void ForEach(R&& sequence, Action action) {
    for (auto&& element : sequence) action(element);
}

// The first element of each distinct key, in the order the keys first appear.
template <std::ranges::input_range R, typename KeySelector>
auto UniqueBy(const R& sequence, KeySelector keySelector) {
    using Element = std::ranges::range_value_t<R>;
    using Key = std::decay_t<std::invoke_result_t<KeySelector&, const Element&>>;
    std::vector<Element> unique;
    std::unordered_set<Key> seen;
    for (const auto& element : sequence) {
        if (seen.insert(keySelector(element)).second) unique.push_back(element);
    }
    return unique;
}

}  // namespace bw::LinqExtensions
