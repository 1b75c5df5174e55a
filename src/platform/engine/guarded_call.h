#pragma once

#include "platform/async/fire_and_forget.h"
#include "platform/engine/log.h"

#include <exception>

namespace bw::engine {

// Runs a callback of game code; a failure is written to the log as an exception and goes no further.
template <typename Callback>
void callGuarded(Callback&& callback) {
    try {
        callback();
    } catch (...) {
        Log::exception(async::describeException(std::current_exception()));
    }
}

}  // namespace bw::engine
