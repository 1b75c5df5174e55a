#pragma once

#include <cstdint>

namespace bw {

// The store the game was installed from.
enum class GameStore : std::int32_t { Unknown = 0, AppStore = 1, GooglePlay = 2, Amazon = 3 };

}  // namespace bw
