/*
 * Shields callers from a throwing callback, and treats an empty one as nothing to do.
 */
#include "core/ticker/logged_call.h"

#include "core/utils/exception_message.h"
#include "platform/engine/log.h"

namespace bw {

void callLogged(const CallbackVoid& callback) {
    try {
        if (callback) callback();
    } catch (...) {
        engine::Log::exception(currentExceptionMessage());
    }
}

}  // namespace bw
