#pragma once

#include <cstdint>
#include <optional>

#include "platform/async/scheduler.h"

namespace bw {

// Process-wide state that belongs to one run of the engine: it starts afresh on its first use under a new
// engine (a new task scheduler), so nothing of a finished run, such as a handler that captured its objects,
// reaches the next one. Main thread only.
template <typename T>
class PerEngineState {
public:
    T& get() {
        const std::uint64_t scheduler = async::Scheduler::require().id();
        if (!value_ || scheduler != owner_) {
            value_.emplace();
            owner_ = scheduler;
        }
        return *value_;
    }

private:
    std::optional<T> value_;
    std::uint64_t owner_ = 0;
};

}  // namespace bw
