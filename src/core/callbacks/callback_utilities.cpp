/*
 * Logging for the callback guard templates; the two failure loggers describe the exception being
 * handled, so call them inside a catch block.
 */
#include "core/callbacks/callback_utilities.h"

#include "core/utils/exception_message.h"
#include "platform/engine/log.h"

namespace bw::CallbackUtilities::detail {

void logCalledMoreThanOnce() {
    engine::Log::error("Callback is called more than once");
}

void logCallbackFailure() {
    engine::Log::warning(currentExceptionMessage());
}

void logMethodFailure() {
    engine::Log::error(currentExceptionMessage());
}

}  // namespace bw::CallbackUtilities::detail
