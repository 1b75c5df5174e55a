#pragma once

#include <cstdint>

namespace bw {

// The pricing of a decor choice.
enum class TaskPricingMode : std::int32_t { NoDecor = 0, FirstChoice = 1, EditExisting = 2, FreeEditExisting = 3 };

}  // namespace bw
