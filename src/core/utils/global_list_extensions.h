#pragma once

#include <cstddef>
#include <vector>

namespace bw::GlobalListExtensions {

// Cuts the list down to count elements, or pads it with value up to count.
template <typename T>
void ResizeList(std::vector<T>& list, std::size_t count, const T& value) {
    list.resize(count, value);
}

}  // namespace bw::GlobalListExtensions
