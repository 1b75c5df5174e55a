#pragma once

#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <utility>

#include "core/utils/random_source.h"

namespace bw {

namespace URandomExtensions {

// Fisher-Yates in place: while n > 1, draw k from 0..n-1, step n down and exchange elements n and k.
template <std::ranges::random_access_range R>
void Shuffle(IRandomSource& generator, R&& list) {
    auto first = std::ranges::begin(list);
    auto n = static_cast<std::int32_t>(std::ranges::size(list));
    while (n > 1) {
        const std::int32_t k = generator.range(0, n);
        --n;
        std::ranges::iter_swap(first + n, first + k);
    }
}

}  // namespace URandomExtensions

namespace URandom {

// The source of random picks; a process-wide generator seeded from the device until one is set.
IRandomSource& sharedSource();
void setSharedSource(std::shared_ptr<IRandomSource> source);

// An element at an index drawn uniformly; fails with std::out_of_range on an empty collection.
template <std::ranges::random_access_range R>
decltype(auto) getArrayRandomElement(R&& list, IRandomSource& source = sharedSource()) {
    const auto count = static_cast<std::int32_t>(std::ranges::size(list));
    if (count == 0) throw std::out_of_range("URandom: no element to pick from an empty collection");
    return std::ranges::begin(list)[source.range(0, count)];
}

// Shuffles in place with a new generator seeded by one draw of the source, so a seeded source repeats the order.
template <std::ranges::random_access_range R>
void shuffleArray(R&& list, IRandomSource& source = sharedSource()) {
    MersenneRandomSource generator(
        static_cast<std::uint32_t>(source.range(0, std::numeric_limits<std::int32_t>::max())));
    URandomExtensions::Shuffle(generator, std::forward<R>(list));
}

}  // namespace URandom

}  // namespace bw
