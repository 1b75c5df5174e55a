/*
 * Maps a mode to its enumerator's name; a number cast to the enum without a matching enumerator
 * gives "Unknown" instead of failing.
 */
#include "shell/loading/loading_task_execution_mode.h"

namespace bw {

std::string_view loadingTaskExecutionModeName(LoadingTaskExecutionMode mode) {
    switch (mode) {
        case LoadingTaskExecutionMode::Sequential:
            return "Sequential";
        case LoadingTaskExecutionMode::Parallel:
            return "Parallel";
        case LoadingTaskExecutionMode::Fork:
            return "Fork";
    }
    return "Unknown";
}

}  // namespace bw
