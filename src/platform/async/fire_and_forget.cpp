#include "platform/async/fire_and_forget.h"

#include <cstdio>
#include <mutex>

namespace bw::async {
namespace {

// The handler of failures no task awaited; set by whoever runs the tasks (the engine), under the lock since
// any thread may report.
struct FailureHandlerSlot {
    std::mutex lock;
    UnhandledFailureHandler handler;
};

FailureHandlerSlot& failureHandler() {
    static FailureHandlerSlot slot;  // current() slot.
    return slot;
}

}  // namespace

UnhandledFailureHandler setUnhandledFailureHandler(UnhandledFailureHandler handler) {
    FailureHandlerSlot& slot = failureHandler();
    std::lock_guard lock(slot.lock);
    std::swap(slot.handler, handler);
    return handler;
}

void reportUnhandledFailure(std::exception_ptr error) {
    UnhandledFailureHandler handler;
    {
        FailureHandlerSlot& slot = failureHandler();
        std::lock_guard lock(slot.lock);
        handler = slot.handler;
    }
    if (handler) {
        handler(error);
        return;
    }
    std::fprintf(stderr, "Unhandled task failure: %s\n", describeException(error).c_str());
}

std::string describeException(const std::exception_ptr& error) {
    if (!error) return "no exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace bw::async
