#pragma once

#include <optional>
#include <string>

#include "platform/async/task.h"

namespace bw {

class ApiPendingActions;

// Moves this device to another profile of the game server, or to a new one (none), before a reload logs in as
// it: the current profile's queue is delivered with its own credentials (what is not delivered stays stored
// for it), the device id changes, the enciphered store and the queue are keyed by the new id, and the new
// profile's stored queue is loaded.
async::Task<> switchToProfile(ApiPendingActions& queue, std::optional<std::string> deviceId);

}  // namespace bw
