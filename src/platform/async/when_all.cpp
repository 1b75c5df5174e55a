/*
 * Awaits the tasks one after another, keeps the first exception caught and rethrows it only after
 * the last await.
 */
#include "platform/async/when_all.h"

namespace bw::async {

Task<> whenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstFailure;
    for (auto& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!firstFailure) firstFailure = std::current_exception();
        }
    }
    if (firstFailure) std::rethrow_exception(firstFailure);
}

}  // namespace bw::async
