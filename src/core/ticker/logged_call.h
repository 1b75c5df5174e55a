#pragma once

#include "core/callbacks/callback_types.h"

namespace bw {

// Calls the callback; a failure is written to the log as an exception instead of reaching the caller.
void callLogged(const CallbackVoid& callback);

}  // namespace bw
