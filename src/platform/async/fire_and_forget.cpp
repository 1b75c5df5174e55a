#include "platform/async/fire_and_forget.h"

#include <cstdio>
#include <mutex>

namespace bw::async {
namespace {

std::mutex handlerMutex;
UnhandledFailureHandler installedHandler;

}  // namespace

UnhandledFailureHandler setUnhandledFailureHandler(UnhandledFailureHandler handler) {
    std::lock_guard lock(handlerMutex);
    std::swap(installedHandler, handler);
    return handler;
}

void reportUnhandledFailure(std::exception_ptr error) {
    UnhandledFailureHandler handler;
    {
        std::lock_guard lock(handlerMutex);
        handler = installedHandler;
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
