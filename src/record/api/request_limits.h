#pragma once

#include <cstddef>

namespace bw {

// Parcels one request may carry: the game server refuses a request with more, and the client sends a longer
// queue in several requests of at most this many.
inline constexpr std::size_t kMaxParcelsPerRequest = 200;

}  // namespace bw
