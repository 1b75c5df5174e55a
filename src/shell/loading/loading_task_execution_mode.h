#pragma once

#include <cstdint>
#include <string_view>

namespace bw {

// How a parent runs a child: awaited in order, started and awaited together after the last child, or handed to
// the runner, which waits for it only at the end of the whole run.
enum class LoadingTaskExecutionMode : std::int32_t { Sequential = 0, Parallel = 1, Fork = 2 };

std::string_view loadingTaskExecutionModeName(LoadingTaskExecutionMode mode);

}  // namespace bw
