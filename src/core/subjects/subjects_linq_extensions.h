#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace bw::SubjectsLinqExtensions {

// Lists count as the same when both are null, or when they have equal counts and every element of b
// is found in a (order and multiplicity aside).
template <typename T>
bool isSameLists(const std::shared_ptr<std::vector<T>>& a, const std::shared_ptr<std::vector<T>>& b) {
    if (a == nullptr || b == nullptr) return a == nullptr && b == nullptr;
    if (a->size() != b->size()) return false;
    return std::all_of(b->begin(), b->end(),
                       [&a](const T& element) { return std::find(a->begin(), a->end(), element) != a->end(); });
}

}  // namespace bw::SubjectsLinqExtensions
